#pragma once

#include <QString>
#include <memory>
#include <optional>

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
// shows it; once it has painted, starts the day's backup, unless the record has one of today
// already. nullptr when the start failed; the user has been told why.
//
// Given a club folder (empty for the club last opened), the window works on its members'
// records instead, with the member chooser; it backs up each record it writes into after
// that record's first write of the day (ClubRoom), and none at the start.
std::unique_ptr<Application> StartApplication(const std::optional<QString>& club = {});
