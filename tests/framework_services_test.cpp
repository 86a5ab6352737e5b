// The desktop services (message box, picture export, document launcher, screen), file references and the
// run-time's exits: quitting and the report of an exception that escaped a handler.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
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
    ASSERT_EQ(mkfifo((Folder() / "pipe.png").c_str(), 0600), 0);
    fs::create_symlink(Folder() / "pipe.png", Folder() / "link.png");
    const fs::path unwritable[] = {
        Folder() / "missing" / "graph.png",    // no such folder
        Folder() / "plain.txt" / "graph.png",  // a file where the folder should be
        Folder() / "taken",                    // a folder where the file should be
        Folder() / "pipe.png",                 // a named pipe where the file should be
        Folder() / "link.png",                 // a link to it
        "/dev/null",                           // a device
        "/proc/graph.png",                     // a folder nobody may write in
    };
    for (const auto& path : unwritable) {
        export_.choice = PictureExportService::Choice{path, PictureFormat::Png};
        EXPECT_FALSE(ExportPicture(picture)) << path;
    }
    EXPECT_EQ(Entries(Folder()), (std::vector<std::string>{"link.png", "pipe.png", "plain.txt", "taken"}));
    EXPECT_TRUE(fs::is_empty(Folder() / "taken"));
    EXPECT_TRUE(fs::is_fifo(Folder() / "pipe.png"));
    EXPECT_TRUE(fs::is_symlink(Folder() / "link.png"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The disk fills up while a picture is written: for as long as it lives, the process may write no file
// larger than `bytes`, and such a write fails instead of the signal ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    sighandler_t signal_;
    rlimit before_{};
};

TEST_F(ServicesTest, ADiskThatFillsUpWhileThePictureIsWrittenLeavesTheEarlierFileAsItWas) {
    // Noise, so the encoder is still writing when the disk is full rather than done before it flushes.
    QImage noise(400, 400, QImage::Format_RGB32);
    std::minstd_rand random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, static_cast<QRgb>(random()) | 0xFF000000);
    const Picture picture(noise);
    const fs::path file = Folder() / "graph.png";
    std::ofstream(file) << "the earlier graph";

    for (const auto format : {PictureFormat::Png, PictureFormat::Jpeg, PictureFormat::Bmp}) {
        SCOPED_TRACE(static_cast<int>(format));
        {
            const FileSizeLimit diskFull(4096);
            EXPECT_FALSE(WritePicture(picture, file, format));
        }
        EXPECT_EQ(Entries(Folder()),
                  std::vector<std::string>{"graph.png"});  // nothing half-written beside it
        std::string kept;
        std::getline(std::ifstream(file), kept);
        EXPECT_EQ(kept, "the earlier graph");
    }
}

TEST(SaveTarget, ATypedExtensionDecidesTheFormatAndABareNameGetsTheFiltersOne) {
    using enum PictureFormat;
    struct Case {
        const char* typed;
        PictureFormat filter;
        const char* file;
        PictureFormat format;
    };
    const Case cases[] = {
        {"/p/spectrum", Png, "/p/spectrum.png", Png},
        {"/p/spectrum", Jpeg, "/p/spectrum.jpg", Jpeg},
        {"/p/spectrum", Bmp, "/p/spectrum.bmp", Bmp},
        {"/p/spectrum.jpg", Png, "/p/spectrum.jpg", Jpeg},
        {"/p/spectrum.JPEG", Bmp, "/p/spectrum.JPEG", Jpeg},
        {"/p/spectrum.Bmp", Png, "/p/spectrum.Bmp", Bmp},
        {"/p/spectrum.PNG", Jpeg, "/p/spectrum.PNG", Png},
        {"/p/sun.4.5", Png, "/p/sun.4.5.png", Png},  // not a picture's extension
        {"/p/sun.gif", Jpeg, "/p/sun.gif.jpg", Jpeg},
        {"/p.png/sun", Bmp, "/p.png/sun.bmp", Bmp},  // only the name's own extension counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SaveTarget(c.typed, c.filter), (PictureExportService::Choice{c.file, c.format}));
    }
}

TEST_F(ServicesTest, AnExtensionAddedAfterTheDialogNeverReplacesAFileUnasked) {
    fs::create_directories(Folder() / "old.png");  // anything of that name counts
    { std::ofstream(Folder() / "sun.jpg") << "picture"; }
    struct Case {
        const char* typed;
        const char* target;
        bool asks;
    };
    const Case cases[] = {
        {"sun", "sun.jpg", true},  // the dialog saw "sun", not "sun.jpg"
        {"old", "old.png", true},
        {"moon", "moon.png", false},    // nothing to replace
        {"sun.jpg", "sun.jpg", false},  // typed whole: the dialog itself asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ReplacesUnaskedFile(Folder() / c.typed, Folder() / c.target), c.asks);
    }
}

TEST_F(ServicesTest, TheDialogStartsInPicturesThenWhereThePictureWasLastSaved) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const fs::path user = Folder() / "home";
    fs::create_directories(user);
    qputenv("HOME", QByteArray::fromStdString(user.native()));
    qunsetenv("XDG_CONFIG_HOME");
    ForgetExportFolder();
    Picture picture(80, 70);

    ExportPicture(picture, "Sun's Power Spectrum");                  // cancelled
    EXPECT_EQ(export_.proposed, user / "Sun's Power Spectrum.png");  // no Pictures folder: home
    fs::create_directory(user / "Pictures");
    ExportPicture(picture);
    EXPECT_EQ(export_.proposed, user / "Pictures" / "Graph.png");
    export_.choice = PictureExportService::Choice{Folder() / "missing" / "graph.png", PictureFormat::Png};
    EXPECT_FALSE(ExportPicture(picture));
    ExportPicture(picture);
    EXPECT_EQ(export_.proposed, user / "Pictures" / "Graph.png");  // not saved: no folder to remember
    export_.choice = PictureExportService::Choice{Folder() / "graph.bmp", PictureFormat::Bmp};
    EXPECT_TRUE(ExportPicture(picture));
    ExportPicture(picture, "Graph");
    EXPECT_EQ(export_.proposed, Folder() / "Graph.png");

    ForgetExportFolder();
    qputenv("HOME", home);
    if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
}

TEST_F(ServicesTest, TheExportDialogLeavesNothingInTheUsersSettings) {
    // The toolkit's save dialog records its history, last folder and sidebar in the user's settings folder
    // when it closes; the program keeps nothing between runs. (The settings folder is read once per process:
    // no test before this one in the suite opens settings.)
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const fs::path settings = Folder() / "settings";
    fs::create_directory(settings);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.native()));
    SetPictureExportService(nullptr);  // the real dialog, cancelled as soon as it shows
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    cancel.start(10);

    EXPECT_FALSE(ExportPicture(Picture(80, 70)));
    EXPECT_EQ(Entries(settings), std::vector<std::string>{});

    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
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

    EXPECT_TRUE(document->Launch(true));
    EXPECT_EQ(launcher_.launched, std::vector<fs::path>{program / "docs" / "RadiationKeyTerms.pdf"});
    launcher_.opens = false;  // the desktop has no program for PDF documents
    EXPECT_FALSE(document->Launch(true));
}

TEST_F(ServicesTest, TheDesktopsOpenerAnswersLaterWhetherItOpenedTheDocument) {
    // A stand-in for the desktop's opener on the PATH: it notes the URL it was given and its process id, then
    // exits as the real one does when a viewer opened the document (0) or when none could (3).
    SetDocumentLauncher(nullptr);
    const fs::path bin = Folder() / "bin";
    fs::create_directory(bin);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.native()) + ":" + path);
    const fs::path document = Folder() / "Key Terms.pdf";
    std::ofstream(document) << "%PDF-1.4";

    struct Case {
        int exitCode;
        bool reapedElsewhere;  ///< the opener's exit status cannot be read
        bool failed;
    };
    const Case cases[] = {{0, false, false}, {3, false, true}, {3, true, true}, {0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exitCode << (c.reapedElsewhere ? ", reaped elsewhere" : ""));
        const fs::path noted = Folder() / "noted";
        fs::remove(noted);
        std::ofstream(bin / "xdg-open")
            << "#!/bin/sh\nprintf '%s\\n%s\\n' $$ \"$1\" > '" << noted.native() << ".new'\n"
            << "mv '" << noted.native() << ".new' '" << noted.native() << "'\n"
            << "exit " << c.exitCode << "\n";
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        bool failed = false;
        // Children ignored: the system reaps them as they end, and no wait for them can succeed.
        const auto childSignal = ::signal(SIGCHLD, c.reapedElsewhere ? SIG_IGN : SIG_DFL);

        ASSERT_TRUE(LaunchDocument(document, [&failed] { failed = true; }));
        EXPECT_FALSE(failed);  // only the event loop hears the answer

        // Until the opener has ended and been reaped (its process id is gone) and the answer is heard, or at
        // most ten seconds.
        std::string url;
        int process = 0;
        for (int i = 0; i < 1000; ++i) {
            QCoreApplication::processEvents();
            if (process == 0 && fs::exists(noted)) {
                std::ifstream answer(noted);
                answer >> process >> std::ws;
                std::getline(answer, url);
            }
            if (process != 0 && ::kill(process, 0) != 0 && failed == c.failed) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::signal(SIGCHLD, childSignal);
        EXPECT_EQ(url, FileUrl(document).toString(QUrl::FullyEncoded).toStdString());
        EXPECT_EQ(failed, c.failed);
    }
    qputenv("PATH", path);
}

TEST(FileUrl, NamesTheFileByItsPathsOwnBytes) {
    const std::pair<fs::path, const char*> cases[] = {
        {"/opt/Sableform Radiation/docs/RadiationKeyTerms.pdf",
         "file:///opt/Sableform%20Radiation/docs/RadiationKeyTerms.pdf"},
        {u8"/opt/Zoë/docs/RadiationKeyTerms.pdf", "file:///opt/Zo%C3%AB/docs/RadiationKeyTerms.pdf"},
        {"/opt/Zo\xeb/docs/RadiationKeyTerms.pdf",
         "file:///opt/Zo%EB/docs/RadiationKeyTerms.pdf"},  // Latin-1
    };
    for (const auto& [path, url] : cases) EXPECT_EQ(FileUrl(path).toEncoded().toStdString(), url);
}

TEST_F(ServicesTest, MessagesAndTheScreenGoThroughTheInstalledServices) {
    MsgBox("Picture was saved");
    MsgBox("Picture was not saved", MessageIcon::Warning);
    EXPECT_EQ(messages_.shown, (std::vector<std::string>{"Picture was saved", "Picture was not saved"}));
    EXPECT_EQ(messages_.icons, (std::vector{MessageIcon::Information, MessageIcon::Warning}));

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
    EXPECT_TRUE(UnhandledExceptionReported());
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
