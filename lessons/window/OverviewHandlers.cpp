// The Overview page on the main window: its photographs, opened through the program's picture files, its
// canvas and its popup.
#include "lessons/window/OverviewHandlers.h"

#include <iterator>
#include <memory>

#include "app/EmitraWindow.h"
#include "app/Pictures.h"
#include "lessons/OverviewPage.h"

namespace lessons {
namespace {

/// The photographs of popup rows 1 to 7: their accessors and files.
struct Photograph {
    std::shared_ptr<fw::Picture> (*picture)();
    std::string_view file;
};
constexpr Photograph kPhotographs[] = {
    {OpeningPicVisOs, "OpeningPicVisOs.png"},     {OpeningPicRedOs, "OpeningPicRedOs.png"},
    {OpeningPicGreenOs, "OpeningPicGreenOs.png"}, {OpeningPicBlueOs, "OpeningPicBlueOs.png"},
    {OpeningPicNIRs, "OpeningPicNIRs.png"},       {BlackFabricsVISs, "BlackFabricsVISs.png"},
    {BlackFabricsNIRsm, "BlackFabricsNIRsm.png"},
};
constexpr int kPhotographCount = static_cast<int>(std::size(kPhotographs));

}  // namespace

std::string_view OverviewPhotographFile(int row) {
    if (row < 1 || row > kPhotographCount) return {};
    return kPhotographs[row - 1].file;
}

void DrawOverviewPage(fw::Graphics& g, int row, int canvasHeight) {
    if (row == 0) {
        DrawOverviewText(g, canvasHeight);
    } else if (row >= 1 && row <= kPhotographCount) {
        const Photograph& photograph = kPhotographs[row - 1];
        DrawOverviewPhotograph(g, photograph.picture().get(), photograph.file);
    }
}

}  // namespace lessons

void EmitraWindow::IntroductionCanvas_Paint(fw::Canvas&, fw::Graphics& g) {
    lessons::DrawOverviewPage(g, IntroductionPopupMenu().ListIndex(), IntroductionCanvas().Height());
}

void EmitraWindow::IntroductionPopupMenu_Change(fw::PopupMenu&) {
    IntroductionCanvas().Refresh(true);
}
