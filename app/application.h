#pragma once

#include <memory>

#include "backup/daily_backup.h"
#include "ui/main_windows.h"
#include "ui/qt_desktop_services.h"

// The program's windows as every start makes them, on the real desktop, and the day's
// backup of their record.
struct Application {
  QtDesktopServices desktop;
  MainWindows windows;
  std::unique_ptr<DailyBackup> backup;  // abandoned, not waited for, when the program ends
};

// Sets the program's look, makes the windows, runs the main window's start-up on today and
// shows it; then starts the day's backup, unless the record has one of today already. nullptr
// when the start failed; the user has been told why.
std::unique_ptr<Application> StartApplication();
