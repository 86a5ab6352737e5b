// The menu bar, its two bound commands and the key-terms document beside the program.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QMainWindow>

#include <sys/stat.h>

#include "app/MainMenuBar.h"
#include "app_fixture.h"
#include "lessons/Pages.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// One expected item: its lookup name, its displayed text and its keyboard shortcut, with an empty
// string where there is none; the separators here carry the text "-".
struct EntryCase {
    const char* name;
    const char* text;
    const char* shortcut;
};

// A top-level menu paired with its entries, in the order they must appear under it.
struct MenuCase {
    EntryCase menu;
    std::vector<EntryCase> entries;
};

// Index m here must match bar->Item(m), and each entry's position must match menu.Item(e), so
// reordering either this table or the bar fails the test; no top-level menu has a shortcut.
const MenuCase kMenus[] = {
    {{"FileMenu", "&File", ""}, {{"FileSaveGraph", "Save Graph", "Ctrl+S"}, {"FileQuit", "E&xit", ""}}},
    {{"EditMenu", "&Edit", ""},
     {{"EditUndo", "&Undo", "Ctrl+Z"},
      {"EditSeparator1", "-", ""},
      {"EditCut", "Cu&t", "Ctrl+X"},
      {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"},
      {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", ""},
      {"EditSelectAll", "Select &All", "Ctrl+A"}}},
    {{"KeyTermsMenu", "Key Terms", ""}, {{"KeyTermsOpenKeyTerms", "Open Key Terms", "Ctrl+K"}}},
};

// Every item, whether a menu or an entry, must also enable itself automatically and be visible, so
// a disabled or hidden entry fails here.
void ExpectEntry(const fw::MenuItem& item, const EntryCase& c) {
    EXPECT_EQ(item.Name(), c.name);
    EXPECT_EQ(item.Text(), c.text);
    EXPECT_EQ(item.KeyboardShortcut(), c.shortcut);
    EXPECT_TRUE(item.AutoEnable());
    EXPECT_TRUE(item.Visible());
}

// ImplicitInstance is called twice and must give the same pointer, so the bar is built once and
// shared; the loop then walks all three menus and their entries in order.
TEST(MainMenuBar, IsBuiltOnceWithThreeMenusAndTheirEntries) {
    const auto bar = MainMenuBar::ImplicitInstance();
    ASSERT_EQ(MainMenuBar::ImplicitInstance(), bar);
    ASSERT_EQ(bar->Count(), 3);
    for (int m = 0; m < 3; ++m) {
        const MenuCase& c = kMenus[m];
        // Adds the menu's name to any failure below, since the same checks run for each menu.
        SCOPED_TRACE(c.menu.name);
        const fw::MenuItem& menu = bar->Item(m);
        ExpectEntry(menu, c.menu);
        // Asserted before the entry loop, which indexes c.entries by the menu's own count; a
        // longer menu would otherwise read past the table.
        ASSERT_EQ(menu.Count(), static_cast<int>(c.entries.size()));
        for (int e = 0; e < menu.Count(); ++e) ExpectEntry(menu.Item(e), c.entries[e]);
    }
    // Beyond their text, the quit entry and both separators must carry their special roles, found
    // by name through _Lookup.
    EXPECT_TRUE(bar->_Lookup("FileQuit")->IsQuit());
    EXPECT_TRUE(bar->_Lookup("EditSeparator1")->IsSeparator());
    EXPECT_TRUE(bar->_Lookup("EditSeparator2")->IsSeparator());
}

// Each test gets a fresh temporary folder as the application folder, so the key-terms document is
// looked for under folder/docs; AppTest's TearDown destroys the window and clears the folder
// again.
class MenuCommandsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Set only after AppTest::SetUp has installed the fakes.
        folder = temporary.Path();
        fw::SetApplicationFolder(folder);
    }
    void TearDown() override { AppTest::TearDown(); }
    // Writes only a PDF header line; the launcher is a fake, so a regular file at
    // docs/RadiationKeyTerms.pdf is all the command needs.
    void CreateKeyTerms() {
        fs::create_directories(folder / "docs");
        std::ofstream(folder / "docs" / "RadiationKeyTerms.pdf") << "%PDF-1.4\n";
    }

    TemporaryFolder temporary;
    fs::path folder;
    // Bound when the fixture is constructed, which is before SetUp runs, so the window exists
    // before the fakes and the folder are installed.
    EmitraWindow& w = EmitraWindow::ImplicitInstance();
};

// Compared as a whole string whenever no usable document is found.
const char* const kKeyTermsMissing = "Key Terms file is not present. Please check application files.";

// Each accessor must return the item the bar holds under the same name; the pointer checks for
// FileSaveGraph and FileQuit show the window hands out the bar's own items.
TEST_F(MenuCommandsTest, TheWindowShowsTheOneMenuBarAndReachesEveryEntryByName) {
    EXPECT_EQ(w.MenuBar(), MainMenuBar::ImplicitInstance().get());
    EXPECT_EQ(&w.FileSaveGraph(), w.MenuBar()->_Lookup("FileSaveGraph"));
    EXPECT_EQ(&w.FileQuit(), w.MenuBar()->_Lookup("FileQuit"));
    const std::vector<fw::MenuItem*> entries = {&w.KeyTermsMenu(),   &w.KeyTermsOpenKeyTerms(),
                                                &w.EditMenu(),       &w.EditSelectAll(),
                                                &w.EditSeparator2(), &w.EditClear(),
                                                &w.EditPaste(),      &w.EditCopy(),
                                                &w.EditCut(),        &w.EditSeparator1(),
                                                &w.EditUndo(),       &w.FileMenu(),
                                                &w.FileQuit(),       &w.FileSaveGraph()};
    const char* names[] = {"KeyTermsMenu",   "KeyTermsOpenKeyTerms",
                           "EditMenu",       "EditSelectAll",
                           "EditSeparator2", "EditClear",
                           "EditPaste",      "EditCopy",
                           "EditCut",        "EditSeparator1",
                           "EditUndo",       "FileMenu",
                           "FileQuit",       "FileSaveGraph"};
    // entries and names are parallel: index i in one is matched by name to index i in the other,
    // so their order among themselves does not matter.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->Name(), names[i]);
}

TEST_F(MenuCommandsTest, OpenKeyTermsLaunchesTheDocumentOrSaysWhyNot) {
    // Pipe through LinkToFile are kept together so that one range comparison creates the docs
    // folder for all four; a value added inside that range gets the folder too.
    enum class Docs {
        Missing,
        FolderOnly,
        FileInsteadOfFolder,
        Pipe,
        Folder,
        LinkToDevice,
        LinkToFile,
        Present
    };
    // Only NoOpener changes launcher.opens; OpenerFails leaves the launcher willing and instead
    // fails its openers after the command has returned.
    enum class Desktop { Opens, NoOpener, OpenerFails };
    struct Case {
        const char* what;
        Docs docs;
        Desktop desktop;
        // True when exactly one launch is expected; false when the missing-file message is
        // expected instead.
        bool launched;
    };
    // Only a regular file, reached directly or through a link, counts as present: a pipe, a
    // folder, a link to a device and a docs that is itself a file all give the missing message.
    // With the file present a launch happens whatever the opener does afterwards.
    const Case cases[] = {
        {"no docs folder", Docs::Missing, Desktop::Opens, false},
        {"docs folder without the document", Docs::FolderOnly, Desktop::Opens, false},
        {"docs is a file", Docs::FileInsteadOfFolder, Desktop::Opens, false},
        // Named like the document but no file: a viewer could wait on it or read it for ever.
        {"a named pipe", Docs::Pipe, Desktop::Opens, false},
        {"a folder", Docs::Folder, Desktop::Opens, false},
        {"a link to /dev/zero", Docs::LinkToDevice, Desktop::Opens, false},
        {"a link to the document elsewhere", Docs::LinkToFile, Desktop::Opens, true},
        {"document present", Docs::Present, Desktop::Opens, true},
        {"document present, no opener", Docs::Present, Desktop::NoOpener, true},
        {"document present, the opener finds no viewer", Docs::Present, Desktop::OpenerFails, true},
    };
    const fs::path document = folder / "docs" / "RadiationKeyTerms.pdf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no docs at all, so one case's pipe, link or folder cannot carry
        // into the next; remove_all on a missing path does nothing.
        fs::remove_all(folder / "docs");
        if (c.docs == Docs::FolderOnly) fs::create_directories(folder / "docs");
        // docs itself is a regular file here, so no path below it can exist.
        if (c.docs == Docs::FileInsteadOfFolder) std::ofstream(folder / "docs") << "x";
        if (c.docs == Docs::Present) CreateKeyTerms();
        if (c.docs >= Docs::Pipe && c.docs <= Docs::LinkToFile) fs::create_directories(folder / "docs");
        if (c.docs == Docs::Pipe) {
            // mkfifo puts a named pipe at the document's own path; the assertion stops the test if
            // it cannot be made.
            ASSERT_EQ(mkfifo(document.c_str(), 0600), 0);
        }
        if (c.docs == Docs::Folder) fs::create_directory(document);
        if (c.docs == Docs::LinkToDevice) fs::create_symlink("/dev/zero", document);
        if (c.docs == Docs::LinkToFile) {
            // The target lies outside docs; fs::equivalent below resolves links, so launching
            // either the link or its target passes.
            std::ofstream(folder / "elsewhere.pdf") << "%PDF-1.4\n";
            fs::create_symlink(folder / "elsewhere.pdf", document);
        }
        // The fakes keep recording across cases, so each recording is emptied before this case
        // runs.
        messages.shown.clear();
        messages.icons.clear();
        launcher.launched.clear();
        launcher.pending.clear();  // the openers of earlier cases opened their documents
        launcher.opens = c.desktop != Desktop::NoOpener;

        EXPECT_TRUE(w.ChooseMenuItem("KeyTermsOpenKeyTerms"));  // the handler ran and said it handled it
        // This failure arrives after ChooseMenuItem has returned, so nothing may be shown until
        // OpenersFail is called.
        if (c.desktop == Desktop::OpenerFails) {
            EXPECT_TRUE(messages.shown.empty());  // the opener has not answered yet
            launcher.OpenersFail();
        }

        if (!c.launched) {
            EXPECT_EQ(messages.shown, std::vector<std::string>{kKeyTermsMissing});
            EXPECT_TRUE(launcher.launched.empty());
            continue;
        }
        ASSERT_EQ(launcher.launched.size(), 1u);
        // Exactly one launch, and it must resolve to the same file as the document path.
        EXPECT_TRUE(fs::equivalent(launcher.launched[0], document));
        if (c.desktop == Desktop::Opens) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(messages.shown, std::vector<std::string>{
                                          "The Key Terms document could not be opened. Please open it by "
                                          "hand:\r\r" +
                                          document.string()});
            EXPECT_EQ(messages.icons, std::vector{fw::MessageIcon::Warning});
        }
    }
}

// The first choice starts one opener; its failure shows the warning, and while the box is up
// nineteen more choices start nineteen more openers, which then fail too. All twenty launches
// happen but only one warning is recorded.
TEST_F(MenuCommandsTest, OpenersThatFailWhileTheWarningIsShownAddNoSecondOne) {
    // A message box that stays open until the user answers: meanwhile the event loop runs, and the openers
    // started before it answer.
    struct OpenMessageBox : fw::RecordingMessageBox {
        std::function<void()> whileShown;
        void Show(std::string_view text, fw::MessageIcon icon) override {
            RecordingMessageBox::Show(text, icon);
            // std::exchange empties whileShown before running it, so a Show reached from inside
            // the callback does not run it again.
            if (auto run = std::exchange(whileShown, nullptr)) run();
        }
    } box;
    fw::SetMessageBoxService(&box);
    CreateKeyTerms();
    auto openKeyTerms = [&](int times) {
        for (int i = 0; i < times; ++i) EXPECT_TRUE(w.ChooseMenuItem("KeyTermsOpenKeyTerms"));
    };

    openKeyTerms(1);
    // Set after the first choice, so the callback runs inside the warning for that first opener's
    // failure.
    box.whileShown = [&] {
        openKeyTerms(19);  // Ctrl+K pressed again and again
        launcher.OpenersFail();
    };
    launcher.OpenersFail();
    EXPECT_EQ(box.shown.size(), 1u);
    // 1 + 19 = 20 launches for the single warning above.
    EXPECT_EQ(launcher.launched.size(), 20u);

    openKeyTerms(1);  // once the warning is gone, the next failure shows it again
    launcher.OpenersFail();
    EXPECT_EQ(box.shown.size(), 2u);
}

// The folder name holds the byte 0xEB, which is not valid UTF-8; the document must still be
// launched by its exact byte path.
TEST_F(MenuCommandsTest, OpenKeyTermsFindsTheDocumentBesideAProgramWhoseFolderNameIsNotUtf8) {
    const fs::path program = folder / "Zo\xeb";  // Latin-1, as an older system names it
    fs::create_directories(program / "docs");
    // A relative source: the test needs the working directory to hold docs/RadiationKeyTerms.pdf.
    fs::copy_file("docs/RadiationKeyTerms.pdf",
                  program / "docs" / "RadiationKeyTerms.pdf");  // the shipped one
    fw::SetApplicationFolder(program);
    // Calls the handler directly instead of through the menu; it still reports the command as
    // handled.
    EXPECT_TRUE(w._KeyTermsOpenKeyTerms_Action());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(launcher.launched, std::vector<fs::path>{program / "docs" / "RadiationKeyTerms.pdf"});

    // Where to find it by hand, in a form that can be read and typed: the folder's byte as %EB.
    launcher.OpenersFail();
    // Here the hand-open text is a file URL with the odd byte escaped as %EB, whereas with an
    // ordinary folder name the earlier test expects the plain path.
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "The Key Terms document could not be opened. Please open it by hand:\r\r"
                                  "file://" +
                                  folder.string() + "/Zo%EB/docs/RadiationKeyTerms.pdf"});
}

// Not found, then found twice, then gone again: the second message and the unchanged launch count
// show nothing about the document is remembered between calls.
TEST_F(MenuCommandsTest, OpenKeyTermsLooksTheDocumentUpAfreshEveryTime) {
    EXPECT_TRUE(w._KeyTermsOpenKeyTerms_Action());
    EXPECT_EQ(messages.shown.size(), 1u);
    CreateKeyTerms();
    EXPECT_TRUE(w._KeyTermsOpenKeyTerms_Action());
    EXPECT_TRUE(w._KeyTermsOpenKeyTerms_Action());
    EXPECT_EQ(launcher.launched.size(), 2u);
    fs::remove_all(folder / "docs");
    EXPECT_TRUE(w._KeyTermsOpenKeyTerms_Action());
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(launcher.launched.size(), 2u);
}

TEST_F(MenuCommandsTest, SaveGraphIsBoundToTheExportHandler) {
    // Only checks that the entry is bound and reports the command as handled.
    EXPECT_TRUE(w.ChooseMenuItem("FileSaveGraph"));
}

// The focus goes to ChallengeTextAreaA on the Explore page; cut, two pastes, clear and undo must
// then change that area and leave the other untouched.
TEST_F(MenuCommandsTest, EditCommandsActOnTheFocusedTextArea) {
    fw::TextArea& area = w.ChallengeTextAreaA();
    fw::TextArea& other = w.ChallengeTextAreaB();
    const std::string otherText = other.Text();
    w.RadTabPanel().SetValue(kExplorePage);
    w.Widget()->activateWindow();
    area.Widget()->setFocus();
    // Delivers the activation and focus requests before the menu commands look for the focused
    // widget.
    QCoreApplication::processEvents();
    ASSERT_FALSE(area.Text().empty());

    EXPECT_TRUE(w.ChooseMenuItem("EditSelectAll"));
    EXPECT_TRUE(w.ChooseMenuItem("EditCut"));
    EXPECT_EQ(area.Text(), "");
    EXPECT_TRUE(w.ChooseMenuItem("EditPaste"));
    // Two pastes after cutting everything put the text in twice, so the search string spans the
    // join where one copy ends and the next begins.
    EXPECT_TRUE(w.ChooseMenuItem("EditPaste"));
    EXPECT_NE(area.Text().find("Key terms are in the File Menu.Explore"), std::string::npos);
    EXPECT_TRUE(w.ChooseMenuItem("EditSelectAll"));
    EXPECT_TRUE(w.ChooseMenuItem("EditClear"));
    EXPECT_EQ(area.Text(), "");
    // Undo after the clear brings text back, so the user's own edits are undoable as usual.
    EXPECT_TRUE(w.ChooseMenuItem("EditUndo"));
    EXPECT_FALSE(area.Text().empty());
    EXPECT_EQ(other.Text(), otherText);  // only the focused area
}

// For each text the program writes, two undos must leave both the text and the Helvetica 16 style
// of its first character unchanged.
TEST_F(MenuCommandsTest, UndoNeverTakesBackWhatTheProgramWroteNorItsTypeface) {
    fw::TextArea& area = w.ChallengeTextAreaA();
    w.RadTabPanel().SetValue(kExplorePage);
    w.Widget()->activateWindow();
    area.Widget()->setFocus();
    QCoreApplication::processEvents();
    // The introduction written at opening, then a chosen challenge, then the introduction chosen again.
    for (const int challenge : {-1, 2, 0}) {
        SCOPED_TRACE(challenge);
        if (challenge >= 0) w.ChallengePopupMenuA().SetListIndex(challenge);
        const std::string text = area.Text();
        ASSERT_FALSE(text.empty());
        // Two undos, so that one undo step cannot hide behind another.
        for (int step = 0; step < 2; ++step) EXPECT_TRUE(w.ChooseMenuItem("EditUndo"));
        EXPECT_EQ(area.Text(), text);
        EXPECT_EQ(area.StyledText().FontAt(0), "Helvetica");
        EXPECT_EQ(area.StyledText().SizeAt(0), 16);
    }
}

}  // namespace
