#include "framework/Application.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <vector>

#include <QApplication>
#include <QSocketNotifier>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "framework/QtSupport.h"
#include "framework/Services.h"
#include "framework/Window.h"

namespace fw {

namespace {

struct RunTime {
    // What the toolkit was given: it keeps referring to both for the QApplication's whole life.
    int toolkitArgc = 0;
    std::vector<char*> toolkitArgv;
    std::unique_ptr<QApplication> ownApplication;  // only when the layer made it
    std::unique_ptr<Application> application;
    bool loopRunning = false;
    std::optional<int> pendingExit;  // Quit before the loop ran: the loop returns this at once
    bool exceptionReported = false;
};

// Never destroyed by the process's exit handlers (see the window registry): when the toolkit ends the
// process with exit() because the display went away, the application must not be torn down after it.
RunTime& State() {
    static auto& state = *new RunTime;
    return state;
}

// The class of an exception, readable ("fw::NilObjectException").
std::string ClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return std::string(e.what()) + " (" + ClassName(typeid(e)) + ")";
    } catch (...) {
        return "an exception of unknown kind";
    }
}

#ifndef _WIN32
// The two ends of the socket pair through which a signal wakes the event loop.
int signalSender = -1;
int signalReceiver = -1;

// All a signal handler may safely do: one byte into the socket, errno as it was.
void WakeTheEventLoop(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    static_cast<void>(::write(signalSender, &byte, 1));
    errno = savedErrno;
}
#endif

}  // namespace

Application::Application() = default;
Application::~Application() = default;

Application* Application::Instance() {
    return State().application.get();
}

// Qt 6 always draws in device-independent pixels, which is what the program's points are: nothing to do.
void Application::_SetSupportsHiDPI(bool /*supports*/) {}

void Application::_x_SetVersionData(const VersionData& data) {
    version_ = data;
}

std::vector<char*> ToolkitArguments(int argc, char** argv) {
    static char unnamed[] = "";
    char* name = argc > 0 && argv[0] ? argv[0] : unnamed;
    return {name, nullptr};
}

void RuntimeInit(int argc, char** argv) {
    SetProcessSignals();
    if (QCoreApplication::instance()) return;
    RunTime& state = State();
    state.toolkitArgv = ToolkitArguments(argc, argv);
    state.toolkitArgc = static_cast<int>(state.toolkitArgv.size()) - 1;
    state.ownApplication = std::make_unique<QApplication>(state.toolkitArgc, state.toolkitArgv.data());
    QuitOnEndSignals();
}

void SetProcessSignals() {
#ifndef _WIN32
    // Before the toolkit opens the display's connection and before any process is started. A launcher
    // that ignores SIGCHLD passes that on through exec, and the system would then reap every child itself.
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGCHLD, SIG_DFL);
#endif
}

void QuitOnEndSignals() {
#ifndef _WIN32
    if (signalSender >= 0) return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
    for (const int end : ends) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);  // a full socket drops a byte, never waits
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    signalSender = ends[0];
    signalReceiver = ends[1];
    auto* notifier = new QSocketNotifier(signalReceiver, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[64];
        while (::read(signalReceiver, bytes, sizeof bytes) > 0) {
        }
        Quit(0);
    });
    struct sigaction wake {};
    wake.sa_handler = WakeTheEventLoop;
    sigemptyset(&wake.sa_mask);
    wake.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal the program was started to ignore (as by nohup) stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &wake, nullptr);
    }
#endif
}

void _RuntimeRegisterAppObject(std::unique_ptr<Application> app) {
    State().application = std::move(app);
}

// The QApplication exists from RuntimeInit on and the toolkit needs nothing more before the first window,
// so the callback runs at once, before the event loop handles any input.
void _RunFrameworkInitialization(const std::function<void()>& lateStartup) {
    lateStartup();
}

int _RuntimeRun() {
    RunTime& state = State();
    if (state.pendingExit) {
        const int code = *state.pendingExit;
        state.pendingExit.reset();
        return code;
    }
    state.loopRunning = true;
    const int code = QApplication::exec();
    state.loopRunning = false;
    return code;
}

void Quit(int exitCode) {
    RunTime& state = State();
    if (state.loopRunning) {
        QCoreApplication::exit(exitCode);
    } else if (!state.pendingExit) {
        state.pendingExit = exitCode;
    }
}

void _UnhandledException(std::exception_ptr error) {
    State().exceptionReported = true;
    MsgBox("An unexpected error occurred: " + Describe(error));
    RunTime& state = State();
    if (state.loopRunning) {
        QCoreApplication::exit(1);
    } else {
        state.pendingExit = 1;  // whatever was asked before: the run failed
    }
}

bool UnhandledExceptionReported() {
    return State().exceptionReported;
}

int RuntimeExit(int exitCode) {
    RunTime& state = State();
    DestroyImplicitWindows();
    state.application.reset();
    state.ownApplication.reset();
    return exitCode;
}

}  // namespace fw
