// "Save Graph": the chart of the page showing, drawn by the page's own renderer into an 800 x 700 picture,
// handed to the picture export, and the outcome told to the user.
#include <optional>
#include <string>

#include "app/EmitraWindow.h"
#include "budget/RadiationBudgetChart.h"
#include "explore/Chart.h"
#include "explore/window/ChartReader.h"
#include "explore/window/ExploreChartStyle.h"
#include "framework/Picture.h"
#include "framework/Services.h"
#include "lessons/Pages.h"
#include "sun/window/SunChartStyle.h"

namespace {

// The exported picture [pixels], whatever the size of the window and of the page's canvas.
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 700;
constexpr int kPictureDepth = 32;

// The name the save dialog proposes when the page shows no chart title.
constexpr const char* kDefaultName = "Graph";

/// The title of the chart of the page showing, as the name the save dialog proposes.
std::string ProposedName(EmitraWindow& w) {
    std::optional<explore::ChartTitle> title;
    switch (w.RadTabPanel().Value()) {
        case kExplorePage:
            title = ExploreChartStyle.TitleRule(explore::PageStateOf(w, ExploreChartStyle));
            break;
        case kSunPage:
            title = SunChartStyle.TitleRule(explore::PageStateOf(w, SunChartStyle));
            break;
        case kBudgetsPage:
            if (const budget::CycleLayout* layout = budget::LayoutOf(w.BudgetExperiment()))
                return std::string(layout->title);
            break;
        default:
            break;
    }
    return title ? title->text : kDefaultName;
}

}  // namespace

bool EmitraWindow::_FileSaveGraph_Action() {
    fw::Picture picture(kPictureWidth, kPictureHeight, kPictureDepth);
    fw::Graphics& g = picture.Graphics();
    // Each renderer fills the whole picture white and sets its own colours, fonts and pens; it has the
    // same effects on the fields and labels as painting the page. The Overview and About pages have no
    // chart: their picture is exported as it was made.
    switch (RadTabPanel().Value()) {
        case kExplorePage:
            SpectrumChart(g, ExploreChartStyle);
            break;
        case kSunPage:
            SpectrumChart(g, SunChartStyle);
            break;
        case kBudgetsPage:
            RadiationBudgetChart(g);
            break;
        default:
            break;
    }
    if (fw::ExportPicture(picture, ProposedName(*this))) {
        fw::MsgBox("Picture was saved");
    } else {
        fw::MsgBox("Picture was not saved" + CR + CR +
                       "If using PC and image not saved, check that have a recent version of QuickTime.  If "
                       "not, save as BMP file.",
                   fw::MessageIcon::Warning);
    }
    return true;  // handled, whether or not the picture was written
}
