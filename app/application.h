#pragma once

#include <memory>

#include "ui/main_windows.h"
#include "ui/qt_desktop_services.h"

// The program's windows as every start makes them, on the real desktop.
struct Application {
  QtDesktopServices desktop;
  MainWindows windows;
};

// Sets the program's look, makes the windows, runs the main window's start-up on today and
// shows it. nullptr when the start failed; the user has been told why.
std::unique_ptr<Application> StartApplication();
