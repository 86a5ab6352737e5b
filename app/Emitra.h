#pragma once
// The application object and the start-up steps. Start-up prepares the layer, registers the one
// application object with its version data and the menu bar, opens the main window once the toolkit is
// ready, and runs the event loop. Nothing of the subject happens here: it all starts in the main window's
// Open event.

#include "app/WindowSide.h"
#include "framework/Application.h"

/// The application class: no fields, no events of its own.
class Emitra : public fw::Application {
  public:
    void Constructor() override {}
};

/// The version data of the application object: 1.0.0, final release, short version "1-0".
fw::VersionData EmitraVersionData();

/// Runs the start-up and the event loop. An exception that escapes a step goes to the layer's report and
/// ends the start-up; returns the event loop's exit code, or 1 after a report.
int _Main();
/// Declares high-resolution awareness, then creates the application object.
void _EarlyStartup();
/// Creates and registers the application object with its version data and the menu bar.
void _NewAppInstance();
/// Runs once the toolkit has finished its own initialisation.
void _LateStartup();
/// Creates, builds and opens the main window.
void _MakeDefaultView();
