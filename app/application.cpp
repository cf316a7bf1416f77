#include "app/application.h"

#include <QCoreApplication>
#include <QDate>

#include "app/termination.h"
#include "ui/program_look.h"

std::unique_ptr<Application> StartApplication() {
  SetProgramLook();
  auto application = std::make_unique<Application>();
  application->windows = MakeMainWindows(QCoreApplication::applicationDirPath() + u'/',
                                         QDate::currentDate(), application->desktop);
  TForm1& form = *application->windows.form;
  if (!form.FormCreate()) return nullptr;
  EndOnTermination(form);
  form.show();
  application->backup = std::make_unique<DailyBackup>(form.dataFolder());
  application->backup->BackUpIfNoneToday();
  return application;
}
