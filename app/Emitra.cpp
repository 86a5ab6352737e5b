/*
 * Carries out the start-up sequence declared in Emitra.h. Before any window exists, the
 * application object is built, given its version data and the shared menu bar, and registered with
 * the runtime. The main window appears only when the late step first asks for its implicit
 * instance.
 */
#include "app/Emitra.h"

#include <exception>
#include <memory>

#include "app/EmitraWindow.h"
#include "app/MainMenuBar.h"

fw::VersionData EmitraVersionData() {
    fw::VersionData v;
    v.majorVersion = 1;
    v.minorVersion = 0;
    v.bugVersion = 0;
    v.nonReleaseVersion = 0;
    v.stageCode = 3;                                // final release
    v.longVersion = "2026 www.brightnook.example";  // as in the Windows version resource
    v.shortVersion = "1-0";
    v.packageInfo =
        "Explore how radiation is emited from objects with temperature greater than absolute zero";
    return v;
}

int _Main() {
    try {
        _EarlyStartup();
        // _LateStartup is passed as a callback, so the main window is created only after the
        // toolkit has finished initialising.
        fw::_RunFrameworkInitialization(_LateStartup);
        // Returns 1 at once when a handler's exception was already reported during start-up.
        return fw::_RuntimeRun();
    } catch (...) {
        fw::_UnhandledException(std::current_exception());
        return 1;
    }
}

void _EarlyStartup() {
    fw::Application::_SetSupportsHiDPI(true);
    _NewAppInstance();
}

void _NewAppInstance() {
    auto app = std::make_unique<Emitra>();
    app->Constructor();
    app->_x_SetVersionData(EmitraVersionData());
    app->SetMenuBar(MainMenuBar::ImplicitInstance());
    // Ownership moves to the runtime, and app is empty afterwards.
    fw::_RuntimeRegisterAppObject(std::move(app));
}

void _LateStartup() {
    _MakeDefaultView();
}

void _MakeDefaultView() {
    // The returned reference is ignored; the call is made only for the creation it triggers on
    // first use.
    EmitraWindow::ImplicitInstance();
}
