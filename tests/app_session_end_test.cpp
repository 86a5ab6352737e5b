// The program itself on an X server of its own, ended the ways a desktop ends it: the display going away
// (a logout, a dropped remote session) and the signals a session or a terminal sends; and started as a
// launcher may start it, with signal settings of its own that pass on through exec.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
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
        ASSERT_NO_FATAL_FAILURE(StartDisplay());
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }
    void TearDown() override {
        for (QProcess* process : {&program_, &xvfb_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(10000);
        }
    }

    // A display of its own: the server picks a free number and writes it to its output.
    void StartDisplay() {
        for (const char* tool : {"Xvfb", "xdotool"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
        for (const char* sub : {"tmp", "home", "run"}) fs::create_directory(folder_.Path() / sub);
        fs::permissions(folder_.Path() / "run", fs::perms::owner_all);

        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        ASSERT_TRUE(WaitUntil(
            [&] {
                xvfb_.waitForReadyRead(100);
                return xvfb_.canReadLine();
            },
            20s));
        display_ = ":" + QString::fromLatin1(xvfb_.readLine()).trimmed();
    }

    // The program on that display, with a home and temporary folder of the test's own and `more` in its
    // environment; `childrenIgnored` starts it as a launcher that ignores SIGCHLD does.
    void StartProgram(const QProcessEnvironment& more = {}, bool childrenIgnored = false) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("QT_SCALE_FACTOR");
        environment.insert("TMPDIR", Path("tmp"));
        environment.insert("HOME", Path("home"));
        environment.insert("XDG_CONFIG_HOME", Path("home") + "/.config");
        environment.insert("XDG_RUNTIME_DIR", Path("run"));
        environment.insert(more);
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        if (childrenIgnored) program_.setChildProcessModifier([] { ::signal(SIGCHLD, SIG_IGN); });
        program_.start(SABLEFORM_PROGRAM, {});
        ASSERT_TRUE(program_.waitForStarted(10000));
        ASSERT_TRUE(XDoTool({"search", "--sync", "--onlyvisible", "--name", "^Sableform Radiation$"}))
            << "the main window did not show";
    }

    QString Path(const char* sub) const { return QString::fromStdString((folder_.Path() / sub).string()); }
    fs::path TemporaryFolderOfTheRun() const { return folder_.Path() / "tmp"; }

    // Runs xdotool on the session's display; true when it succeeded within 30 seconds. Its output goes to
    // `output` when given.
    bool XDoTool(const QStringList& arguments, QString* output = nullptr) {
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
        if (output) *output = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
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

// A field of a process's status file as the kernel writes it ("Pid:", "SigIgn:"); empty when it has none.
std::string StatusField(const fs::path& status, std::string_view name) {
    std::ifstream file(status);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(name)) return line.substr(name.size());
    ADD_FAILURE() << "no " << name << " in " << status;
    return {};
}

// The signals a process ignores, a bit for each.
std::uint64_t IgnoredSignals(const fs::path& status) {
    const std::string field = StatusField(status, "SigIgn:");
    return field.empty() ? 0 : std::stoull(field, nullptr, 16);
}

bool Ignores(std::uint64_t ignored, int signal) {
    return (ignored >> (signal - 1) & 1) != 0;
}

// The program started as a launcher that ignores SIGCHLD starts it (the setting passes on through exec),
// with a stand-in for the desktop's opener first on its PATH: the stand-in copies its own status file, as
// the kernel reports it, then exits as the real one does when a viewer opened the document (0) or when
// none could (3).
class KeyTermsOpenerTest : public SessionEndTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartDisplay());
        fs::create_directory(folder_.Path() / "bin");
        QProcessEnvironment path;
        path.insert("PATH", Path("bin") + ":" + qEnvironmentVariable("PATH"));
        ASSERT_NO_FATAL_FAILURE(StartProgram(path, /*childrenIgnored=*/true));
    }

    void WriteOpener(int exitCode) {
        const fs::path opener = folder_.Path() / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\n"
                              << "cat /proc/$$/status > '" << OpenerStatus().native() << ".new'\n"
                              << "mv '" << OpenerStatus().native() << ".new' '" << OpenerStatus().native()
                              << "'\n"
                              << "exit " << exitCode << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        fs::remove(OpenerStatus());
    }
    fs::path OpenerStatus() const { return folder_.Path() / "opener-status"; }

    // Ctrl+K, pressed again should the window not have the keyboard yet; true once the opener has run.
    bool OpenKeyTerms() {
        for (int press = 0; press < 5; ++press) {
            if (!XDoTool({"key", "--clearmodifiers", "ctrl+k"})) return false;
            if (WaitUntil([&] { return fs::exists(OpenerStatus()); }, 5s)) return true;
        }
        return false;
    }

    pid_t OpenerProcess() const {
        const std::string field = StatusField(OpenerStatus(), "Pid:");
        return field.empty() ? 0 : static_cast<pid_t>(std::stol(field));
    }

    // The main window and the warnings show the program's name as their title.
    int WindowsOfTheProgram() {
        QString found;
        XDoTool({"search", "--onlyvisible", "--name", "^Sableform Radiation$"}, &found);
        return static_cast<int>(found.split('\n', Qt::SkipEmptyParts).size());
    }

    fs::path ProgramStatus() const {
        return fs::path("/proc") / std::to_string(program_.processId()) / "status";
    }
};

TEST_F(KeyTermsOpenerTest, TheProgramIgnoresBrokenPipesAndHearsItsChildrenAndTheOpenerGetsTheDefaults) {
    // A write to the display's connection after the server went away fails instead of killing the program.
    const std::uint64_t program = IgnoredSignals(ProgramStatus());
    EXPECT_TRUE(Ignores(program, SIGPIPE));
    EXPECT_FALSE(Ignores(program, SIGCHLD));

    WriteOpener(0);
    ASSERT_TRUE(OpenKeyTerms());
    const std::uint64_t opener = IgnoredSignals(OpenerStatus());
    EXPECT_FALSE(Ignores(opener, SIGPIPE));
    EXPECT_FALSE(Ignores(opener, SIGCHLD));
}

TEST_F(KeyTermsOpenerTest, AWorkingOpenerShowsNoWarningAndAFailingOneShowsOne) {
    struct Case {
        int exitCode;
        int warnings;
    };
    for (const Case c : {Case{0, 0}, Case{3, 1}}) {
        SCOPED_TRACE(testing::Message() << "the opener exits with " << c.exitCode);
        WriteOpener(c.exitCode);
        ASSERT_TRUE(OpenKeyTerms());
        const pid_t opener = OpenerProcess();
        ASSERT_NE(opener, 0);
        ASSERT_TRUE(WaitUntil([&] { return ::kill(opener, 0) != 0; }, 10s)) << "the opener was not reaped";
        WaitUntil([&] { return WindowsOfTheProgram() == 1 + c.warnings; }, 10s);
        std::this_thread::sleep_for(1s);  // time for a warning that should not come
        ASSERT_EQ(WindowsOfTheProgram(), 1 + c.warnings);
    }
}

}  // namespace
