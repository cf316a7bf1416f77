#include "app/application.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>

#include "app/application_folder.h"
#include "app/termination.h"
#include "ui/program_look.h"

std::unique_ptr<Application> StartApplication() {
  SetProgramLook(InterfaceLanguage());
  // The desktop finds the program's menu entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(KAZENOKI_APP_ID));
  // The window makes data/ and says so when it cannot; the folder above it, in the data
  // home, may not be there yet on a user's first start.
  const QString folder = ApplicationFolder();
  QDir().mkpath(folder);
  auto application = std::make_unique<Application>();
  application->windows = MakeMainWindows(folder, QDate::currentDate(), application->desktop);
  TForm1& form = *application->windows.form;
  if (!form.FormCreate()) return nullptr;
  EndOnTermination(form);
  form.show();
  application->backup = std::make_unique<DailyBackup>(form.openDay().dataFolder());
  application->backup->BackUpIfNoneToday();
  // A program left open past midnight backs up at the new day's first write.
  DailyBackup& backup = *application->backup;
  QObject::connect(&form, &TForm1::dayWritten, &form, [&backup] { backup.BackUpIfNoneToday(); });
  return application;
}
