#pragma once

#include <memory>

#include "report/form2.h"
#include "ui/form1.h"
#include "ui/qt_desktop_services.h"

// The program's windows as every start makes them: the main window, opened on today,
// and the settings dialog, hidden until asked for.
struct Application {
  QtDesktopServices desktop;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TForm2> settings;
};

// Sets the application's look, makes the windows and shows the main window. nullptr
// when the start failed; the user has been told why.
std::unique_ptr<Application> StartApplication();
