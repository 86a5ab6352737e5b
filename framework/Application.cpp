#include "framework/Application.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <vector>

#include <QApplication>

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

RunTime& State() {
    static RunTime state;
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
    if (QCoreApplication::instance()) return;
    RunTime& state = State();
    state.toolkitArgv = ToolkitArguments(argc, argv);
    state.toolkitArgc = static_cast<int>(state.toolkitArgv.size()) - 1;
    state.ownApplication = std::make_unique<QApplication>(state.toolkitArgc, state.toolkitArgv.data());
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
