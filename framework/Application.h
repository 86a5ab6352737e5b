#pragma once
// The application object, the run-time's start-up steps and the event loop.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Menu.h"

namespace fw {

struct VersionData {
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;
    int nonReleaseVersion = 0;
    int stageCode = 0;  ///< 3: final release
    std::string longVersion;
    std::string shortVersion;
    std::string packageInfo;
};

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Kept for the call form of start-up; does nothing.
    virtual void Constructor() {}

    /// The one registered application object, or nullptr.
    static Application* Instance();

    static void _SetSupportsHiDPI(bool supports);
    void _x_SetVersionData(const VersionData& data);
    const VersionData& Version() const { return version_; }
    fw::MenuBar* MenuBar() const { return menuBar_.get(); }
    void SetMenuBar(std::shared_ptr<fw::MenuBar> bar) { menuBar_ = std::move(bar); }

  private:
    VersionData version_;
    std::shared_ptr<fw::MenuBar> menuBar_;
};

/// The arguments the Qt application is given, ending in a null pointer: only the program's name. The
/// program takes no command line, so Qt reads none of its own options from it (its environment variables
/// still apply).
std::vector<char*> ToolkitArguments(int argc, char** argv);
/// Prepares the run-time: sets the signals the run relies on (SetProcessSignals), creates the Qt application
/// (once), with ToolkitArguments of the process's, and has the signals that ask the program to end quit it
/// (QuitOnEndSignals).
void RuntimeInit(int argc, char** argv);
/// Whatever the launcher left: SIGPIPE is ignored, so that a write to a connection that went away (the
/// display's) fails with an error the toolkit reports instead of killing the process; SIGCHLD is at its
/// default, so that the exit of a process the program starts can be read. Does nothing on Windows.
void SetProcessSignals();
/// SIGTERM and SIGHUP (as a session sends at logout) and SIGINT (Ctrl+C in a terminal) end the run as
/// "E&xit" does: the signal only wakes the event loop, which then quits with exit code 0. A signal the
/// process was started to ignore stays ignored. Needs the Qt application; does nothing on Windows.
void QuitOnEndSignals();
/// The layer holds the application object from here on.
void _RuntimeRegisterAppObject(std::unique_ptr<Application> app);
/// Runs the callback once the toolkit has finished its own initialisation, before the first input.
void _RunFrameworkInitialization(const std::function<void()>& lateStartup);
/// The event loop; returns the exit code given to Quit (or the report's non-zero code).
int _RuntimeRun();
/// Ends the event loop with this exit code.
void Quit(int exitCode = 0);
/// Reports an exception that escaped start-up or a handler: a message box naming the error; the process
/// then ends with a non-zero exit code (the event loop, if running, is left with code 1).
void _UnhandledException(std::exception_ptr error);
/// True once an unhandled exception has been reported.
bool UnhandledExceptionReported();
/// Releases the windows, the application object and the toolkit; returns the exit code to use.
int RuntimeExit(int exitCode);

}  // namespace fw
