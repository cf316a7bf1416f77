#include "app/application.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>

#include "app/application_folder.h"
#include "app/club_window.h"
#include "app/termination.h"
#include "ui/after_first_paint.h"
#include "ui/club_room.h"
#include "ui/program_look.h"
#include "ui/recent_club.h"

std::unique_ptr<Application> StartApplication(const std::optional<QString>& club) {
  SetProgramLook(InterfaceLanguage());
  // The desktop finds the program's menu entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(KAZENOKI_APP_ID));
  // The window makes data/ and says so when it cannot; the folder above it, in the data
  // home, may not be there yet on a user's first start.
  const QString folder = ApplicationFolder();
  QDir().mkpath(folder);
  auto application = std::make_unique<Application>();
  const QDate today = QDate::currentDate();
  std::optional<ClubToOpen> opening;
  if (club && !(opening = ReadClubToOpen(*club, application->desktop))) return nullptr;
  application->windows =
      MakeMainWindows(folder, today, application->desktop,
                      opening ? opening->members[opening->opened].dataFolder : QString());
  TForm1& form = *application->windows.form;
  if (!form.FormCreate()) return nullptr;
  if (opening) {
    new ClubRoom(form, application->desktop, opening->folder, opening->members, opening->opened,
                 today);
    RecentClub::Remember(opening->folder, opening->members[opening->opened].folderName);
  }
  EndOnTermination(form);
  form.show();
  // A club's window backs up the records it writes into (ClubRoom).
  if (opening) return application;
  application->backup = std::make_unique<DailyBackup>(form.openDay().dataFolder());
  DailyBackup& backup = *application->backup;
  // Its worker would share the processor with the window's first paint.
  new AfterFirstPaint(form, [&backup] { backup.BackUpIfNoneToday(); });
  // A program left open past midnight backs up at the new day's first write.
  QObject::connect(&form, &TForm1::dayWritten, &form, [&backup] { backup.BackUpIfNoneToday(); });
  return application;
}
