// Start-up and the end of the run: the application object with its version data and menu bar before any
// window, the main window opened before the event loop, exit code 0 when the user closes the window or
// chooses "E&xit", and an escaped exception reported to the user with a non-zero exit code.
#include <QTimer>

#include "app/BigIdeasWindow.h"
#include "app/Emitra.h"
#include "app/MainMenuBar.h"
#include "app_fixture.h"
#include "lessons/Pages.h"

namespace {

using StartupTest = AppTest;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(StartupTest, TheApplicationHasItsVersionAndMenuBarBeforeAnyWindowExists) {
    _EarlyStartup();
    auto* app = dynamic_cast<Emitra*>(fw::Application::Instance());
    ASSERT_NE(app, nullptr);
    const fw::VersionData& v = app->Version();
    EXPECT_EQ(std::tuple(v.majorVersion, v.minorVersion, v.bugVersion, v.nonReleaseVersion, v.stageCode),
              std::tuple(1, 0, 0, 0, 3));
    EXPECT_EQ(v.shortVersion, "1-0");
    EXPECT_EQ(v.packageInfo,
              "Explore how radiation is emited from objects with temperature greater than absolute zero");
    EXPECT_EQ(app->MenuBar(), MainMenuBar::ImplicitInstance().get());
    EXPECT_EQ(fw::_GetImplicitWindow(EmitraWindow::kClassName), nullptr);

    fw::_RunFrameworkInitialization(_LateStartup);  // opens the main window, before any input
    auto* w = dynamic_cast<EmitraWindow*>(fw::_GetImplicitWindow(EmitraWindow::kClassName));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->MenuBar(), app->MenuBar());  // the same one menu bar
    EXPECT_EQ(w->Tcommon[0], 5700);           // opened: tables and comparison spectra exist
    EXPECT_GT(w->EmaxCommon[0], 0);
    EXPECT_FALSE(BigIdeasWindow::ImplicitInstance().Visible());
}

TEST_F(StartupTest, ClosingTheMainWindowOrExitEndsTheRunWithExitCodeZero) {
    for (const char* way : {"close box", "E&xit"}) {
        SCOPED_TRACE(way);
        QTimer::singleShot(0, [way] {
            EmitraWindow& w = EmitraWindow::ImplicitInstance();
            if (std::string(way) == "close box")
                w.Close();
            else
                w.ChooseMenuItem("FileQuit");
        });
        EXPECT_EQ(_Main(), 0);
        EXPECT_TRUE(messages.shown.empty());
        fw::DestroyImplicitWindows();
    }
}

TEST_F(StartupTest, AnExceptionFromAHandlerIsReportedAndEndsTheRunWithANonZeroCode) {
    QTimer::singleShot(0, [] {
        EmitraWindow& w = EmitraWindow::ImplicitInstance();
        w.RadTabPanel().SetChangeHandler([](fw::TabPanel&) { throw fw::OutOfBoundsException("page 9"); });
        w.RadTabPanel().SetValue(kExplorePage);
    });
    EXPECT_EQ(_Main(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(Contains(messages.shown[0], "page 9")) << messages.shown[0];
    EXPECT_TRUE(Contains(messages.shown[0], "OutOfBoundsException")) << messages.shown[0];
}

TEST_F(StartupTest, AnExceptionThatEscapesStartUpIsReportedAndNoLoopRuns) {
    // Another window holds the main window's name: asking for the main window fails during start-up.
    fw::RegisterImplicitWindow(std::make_unique<fw::Window>(EmitraWindow::kClassName));
    EXPECT_EQ(_Main(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(Contains(messages.shown[0], "NilObjectException")) << messages.shown[0];
    EXPECT_EQ(fw::_RuntimeRun(), 1);  // the layer, too, would leave at once with the report's code
}

}  // namespace
