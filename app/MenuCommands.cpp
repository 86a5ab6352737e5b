// The main window's menu handlers: "Open Key Terms" here, "Save Graph" in the graph export. The Edit
// entries and "E&xit" are served by the layer itself.
#include <string>

#include "app/EmitraWindow.h"
#include "framework/FolderItem.h"
#include "framework/Services.h"

namespace {

/// True while the warning that the Key Terms document could not be opened is shown.
bool cannotOpenShown = false;

/// Warns that the document could not be opened, unless that warning is already shown: an opener that fails
/// meanwhile adds no second one.
void SayCannotOpen(const std::string& text) {
    if (cannotOpenShown) return;
    cannotOpenShown = true;
    fw::MsgBox(text, fw::MessageIcon::Warning);  // waits until the user has read it
    cannotOpenShown = false;
}

}  // namespace

void EmitraWindow::AddMenuHandlers() {
    _AddMenuHandler("KeyTermsOpenKeyTerms", [this] { return _KeyTermsOpenKeyTerms_Action(); });
    _AddMenuHandler("FileSaveGraph", [this] { return _FileSaveGraph_Action(); });
}

/// Opens docs/RadiationKeyTerms.pdf beside the program in the desktop's viewer, looking it up afresh
/// every time; says so when the folder or the document is missing (or is anything but a file, which a
/// viewer could wait on or read for ever), and where the document is when no program could open it (which
/// the desktop's opener may answer only after this returns).
bool EmitraWindow::_KeyTermsOpenKeyTerms_Action() {
    const std::shared_ptr<fw::FolderItem> docs = fw::GetFolderItem("docs", 0);
    const std::shared_ptr<fw::FolderItem> keyTerms = docs ? docs->Child("RadiationKeyTerms.pdf") : nullptr;
    if (!keyTerms || !keyTerms->RegularFile()) {
        fw::MsgBox("Key Terms file is not present. Please check application files.");
        return true;
    }
    const std::string cannotOpen =
        "The Key Terms document could not be opened. Please open it by hand:" + CR + CR +
        keyTerms->NativePath();
    auto sayCannotOpen = [cannotOpen] { SayCannotOpen(cannotOpen); };
    if (!keyTerms->Launch(true, sayCannotOpen)) sayCannotOpen();
    return true;
}
