// The desktop services (message box, picture export, document launcher, screen), file references and the
// run-time's exits: quitting and the report of an exception that escaped a handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "framework/QtSupport.h"
#include "framework/Services.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        SetMessageBoxService(&messages_);
        SetPictureExportService(&export_);
        SetDocumentLauncher(&launcher_);
    }
    void TearDown() override {
        SetMessageBoxService(nullptr);
        SetPictureExportService(nullptr);
        SetDocumentLauncher(nullptr);
        SetScreenService(nullptr);
        SetApplicationFolder({});
    }
    fs::path Folder() const { return QStringToPath(folder_.path()); }

    QTemporaryDir folder_;
    RecordingMessageBox messages_;
    FakePictureExport export_;
    RecordingLauncher launcher_;
};

struct ExportCase {
    PictureFormat format;
    const char8_t* file;  ///< UTF-8 whatever the platform's narrow encoding
    const char* readerFormat;
};

class ExportTest : public ServicesTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTest, WritesThePictureWhereAndHowTheUserChose) {
    Picture picture(800, 700, 32);
    picture.Graphics().SetForeColor(RGB(0, 0, 255));
    picture.Graphics().FillRect(0, 0, 400, 700);
    const fs::path file = Folder() / GetParam().file;
    export_.choice = PictureExportService::Choice{file, GetParam().format};

    EXPECT_TRUE(ExportPicture(picture));
    EXPECT_EQ(export_.asked, 1);
    QImageReader reader(PathToQString(file));
    EXPECT_EQ(reader.format(), GetParam().readerFormat);
    const QImage written = reader.read();
    EXPECT_EQ(written.size(), QSize(800, 700));
    EXPECT_NEAR(qBlue(written.pixel(100, 100)), 255, 4);
    EXPECT_NEAR(qRed(written.pixel(100, 100)), 0, 4);
    EXPECT_NEAR(qRed(written.pixel(700, 100)), 255, 4);
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportTest,
                         ::testing::Values(ExportCase{PictureFormat::Png, u8"graph.png", "png"},
                                           ExportCase{PictureFormat::Jpeg, u8"graph.jpg", "jpeg"},
                                           ExportCase{PictureFormat::Bmp, u8"graph.bmp", "bmp"},
                                           ExportCase{PictureFormat::Png, u8"Spektrum für Zoë.png", "png"}));

TEST_F(ServicesTest, ExportIsFalseWhenCancelledOrNotWrittenAndLeavesNoFile) {
    Picture picture(80, 70);
    EXPECT_FALSE(ExportPicture(picture));  // the user cancels
    EXPECT_EQ(export_.asked, 1);

    std::ofstream(Folder() / "plain.txt") << "a file, not a folder";
    fs::create_directory(Folder() / "taken");
    const fs::path unwritable[] = {
        Folder() / "missing" / "graph.png",    // no such folder
        Folder() / "plain.txt" / "graph.png",  // a file where the folder should be
        Folder() / "taken",                    // a folder where the file should be
        "/proc/graph.png",                     // a folder nobody may write in
    };
    for (const auto& path : unwritable) {
        export_.choice = PictureExportService::Choice{path, PictureFormat::Png};
        EXPECT_FALSE(ExportPicture(picture)) << path;
    }
    EXPECT_EQ(Entries(Folder()), (std::vector<std::string>{"plain.txt", "taken"}));
    EXPECT_TRUE(fs::is_empty(Folder() / "taken"));
}

TEST_F(ServicesTest, FolderItemsFindOnlyWhatExistsBesideTheProgram) {
    const fs::path program = Folder() / u8"Zoë's programs";  // a folder name outside ASCII
    fs::create_directories(program / "docs");
    std::ofstream(program / "docs" / "RadiationKeyTerms.pdf") << "%PDF-1.4";
    SetApplicationFolder(program);
    EXPECT_EQ(ApplicationFolder(), program);

    const auto docs = GetFolderItem("docs", 0);
    ASSERT_NE(docs, nullptr);
    EXPECT_TRUE(docs->Directory());
    const auto document = docs->Child("RadiationKeyTerms.pdf");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->Exists());
    EXPECT_EQ(docs->Child("Missing.pdf"), nullptr);
    EXPECT_EQ(docs->Child(""), nullptr);
    EXPECT_EQ(document->Child("inside"), nullptr);
    EXPECT_EQ(GetFolderItem("nodocs", 0), nullptr);

    document->Launch(true);
    EXPECT_EQ(launcher_.launched, std::vector<fs::path>{program / "docs" / "RadiationKeyTerms.pdf"});
}

TEST_F(ServicesTest, MessagesAndTheScreenGoThroughTheInstalledServices) {
    MsgBox("Picture was saved");
    EXPECT_EQ(messages_.shown, std::vector<std::string>{"Picture was saved"});

    FixedScreen screen(1920, 1080);
    SetScreenService(&screen);
    EXPECT_EQ(Screen(0).Width(), 1920);
    EXPECT_EQ(Screen(0).Height(), 1080);
    SetScreenService(nullptr);
    EXPECT_GT(Screen(0).Height(), 0);  // the offscreen platform's display
    EXPECT_THROW(Screen(7), NilObjectException);
}

TEST_F(ServicesTest, QuitEndsTheRunningEventLoopWithItsCode) {
    QTimer::singleShot(0, [] { Quit(7); });
    EXPECT_EQ(_RuntimeRun(), 7);
    Quit(3);  // before the loop: it returns at once
    EXPECT_EQ(_RuntimeRun(), 3);
}

TEST_F(ServicesTest, StartUpStepsRunOnTheExistingApplication) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    RuntimeInit(argc, argv);  // the test's QApplication stays
    bool ran = false;
    _RunFrameworkInitialization([&] { ran = true; });
    EXPECT_TRUE(ran);
    auto app = std::make_unique<Application>();
    Application* registered = app.get();
    _RuntimeRegisterAppObject(std::move(app));
    EXPECT_EQ(Application::Instance(), registered);
}

TEST(ToolkitArgumentsTest, QtGetsOnlyTheProgramsName) {
    char name[] = "sableform-radiation";
    char option[] = "-stylesheet";
    char file[] = "/dev/zero";
    char* withOptions[] = {name, option, file, nullptr};
    char* bare[] = {name, nullptr};
    char* none[] = {nullptr};

    EXPECT_EQ(ToolkitArguments(3, withOptions), (std::vector<char*>{name, nullptr}));
    EXPECT_EQ(ToolkitArguments(1, bare), (std::vector<char*>{name, nullptr}));
    const auto unnamed = ToolkitArguments(0, none);  // a process started without even a name
    ASSERT_EQ(unnamed.size(), 2u);
    EXPECT_STREQ(unnamed[0], "");
    EXPECT_EQ(unnamed[1], nullptr);
}

TEST_F(ServicesTest, AnExceptionFromAHandlerIsReportedAndEndsTheRunWithOne) {
    PushButton button;
    button.SetActionHandler([](PushButton&) { throw NilObjectException("the Big Ideas window is gone"); });
    button.Push();  // Qt never sees the exception
    EXPECT_TRUE(_UnhandledExceptionReported());
    EXPECT_EQ(messages_.shown,
              std::vector<std::string>{"An unexpected error occurred: the Big Ideas window is gone "
                                       "(fw::NilObjectException)"});
    EXPECT_EQ(_RuntimeRun(), 1);

    button.SetActionHandler([](PushButton&) { throw std::runtime_error("in the loop"); });
    QTimer::singleShot(0, [&] { button.Push(); });
    EXPECT_EQ(_RuntimeRun(), 1);
    EXPECT_EQ(messages_.shown.back(), "An unexpected error occurred: in the loop (std::runtime_error)");
}

}  // namespace
}  // namespace fw
