// The program itself on an X server of its own, ended the ways a desktop ends it: the display going away
// (a logout, a dropped remote session) and the signals a session or a terminal sends.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits until the condition holds, at most `limit`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class SessionEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
        for (const char* sub : {"tmp", "home", "run"}) fs::create_directory(folder_.Path() / sub);
        fs::permissions(folder_.Path() / "run", fs::perms::owner_all);

        // A display of its own: the server picks a free number and writes it to its output.
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        ASSERT_TRUE(WaitUntil(
            [&] {
                xvfb_.waitForReadyRead(100);
                return xvfb_.canReadLine();
            },
            20s));
        display_ = ":" + QString::fromLatin1(xvfb_.readLine()).trimmed();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("QT_SCALE_FACTOR");
        environment.insert("TMPDIR", Path("tmp"));
        environment.insert("HOME", Path("home"));
        environment.insert("XDG_CONFIG_HOME", Path("home") + "/.config");
        environment.insert("XDG_RUNTIME_DIR", Path("run"));
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(SABLEFORM_PROGRAM, {});
        ASSERT_TRUE(program_.waitForStarted(10000));
        ASSERT_TRUE(XDoTool({"search", "--sync", "--onlyvisible", "--name", "^Sableform Radiation$"}))
            << "the main window did not show";
    }
    void TearDown() override {
        for (QProcess* process : {&program_, &xvfb_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(10000);
        }
    }

    QString Path(const char* sub) const { return QString::fromStdString((folder_.Path() / sub).string()); }
    fs::path TemporaryFolderOfTheRun() const { return folder_.Path() / "tmp"; }

    // Runs xdotool on the session's display; true when it succeeded within 30 seconds.
    bool XDoTool(const QStringList& arguments) {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", arguments);
        if (!xdotool.waitForFinished(30000)) {
            xdotool.kill();
            xdotool.waitForFinished();
            return false;
        }
        return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }

    TemporaryFolder folder_;
    QProcess xvfb_;
    QProcess program_;
    QString display_;
};

TEST_F(SessionEndTest, WhenTheDisplayGoesAwayTheProgramEndsByAnExitCodeNotACrash) {
    xvfb_.terminate();
    ASSERT_TRUE(xvfb_.waitForFinished(10000));
    ASSERT_TRUE(program_.waitForFinished(30000)) << "the program outlived its display";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_NE(program_.exitCode(), 0);  // the toolkit's own code for a lost display
    EXPECT_TRUE(fs::is_empty(TemporaryFolderOfTheRun()));
}

class SignalTest : public SessionEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, EndsTheRunAsExitDoes) {
    // Save Graph's dialog, opened once, keeps its history in a folder of the run; ending the run removes it.
    // Pressed again should the window not have had the keyboard yet.
    bool dialogOpened = false;
    for (int press = 0; press < 5 && !dialogOpened; ++press) {
        ASSERT_TRUE(XDoTool({"key", "--clearmodifiers", "ctrl+s"}));
        dialogOpened = WaitUntil([&] { return !fs::is_empty(TemporaryFolderOfTheRun()); }, 5s);
    }
    ASSERT_TRUE(dialogOpened) << "the save dialog did not open";
    ASSERT_TRUE(XDoTool({"search", "--sync", "--onlyvisible", "--name", "^Save As$"}));

    ::kill(static_cast<pid_t>(program_.processId()), GetParam());
    ASSERT_TRUE(program_.waitForFinished(10000)) << "the signal did not end the program";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(fs::is_empty(TemporaryFolderOfTheRun()));
}

// SIGTERM and SIGHUP as a session sends them at logout, SIGINT as Ctrl+C in a terminal.
INSTANTIATE_TEST_SUITE_P(LogoutOrTerminal, SignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(sigabbrev_np(signal.param));
                         });

}  // namespace
