/*
 * Creates the settings dialog and then the main window, in that order because the main window's
 * constructor is given the dialog.
 */
#include "ui/main_windows.h"

#include "ui/desktop_services.h"

MainWindows MakeMainWindows(const QString& applicationFolder, QDate today, DesktopServices& desktop,
                            const QString& dataFolder) {
  MainWindows windows;
  // The error callback holds desktop by reference, so desktop has to outlive the dialog.
  windows.settings = std::make_unique<TForm2>(
      applicationFolder,
      [&desktop](QWidget* dialog, const QString& message) { desktop.ShowError(dialog, message); });
  windows.form = std::make_unique<TForm1>(
      dataFolder.isEmpty() ? applicationFolder + QStringLiteral("data/") : dataFolder, today,
      desktop, *windows.settings);
  return windows;
}
