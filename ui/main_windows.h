#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "report/form2.h"
#include "ui/form1.h"

class DesktopServices;

// The program's two windows, wired together: the settings dialog, hidden until asked for,
// and the main window, which reads it for every report. The main window is destroyed first.
struct MainWindows {
  std::unique_ptr<TForm2> settings;
  std::unique_ptr<TForm1> form;
};

// Makes both windows as every start does, on an application folder ending with "/"; the
// dialog's errors go to the desktop's error box. The main window works on the application
// folder's data/ unless given another data folder (ending with "/"). Its start-up,
// FormCreate, is left to the caller.
MainWindows MakeMainWindows(const QString& applicationFolder, QDate today, DesktopServices& desktop,
                            const QString& dataFolder = {});
