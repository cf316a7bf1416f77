#include "common/ui/window_fixture.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include "common/files.h"
#include "practice/day_file.h"
#include "ui/day_calendar.h"
#include "ui/main_windows.h"
#include "ui/program_look.h"

WindowFixture::WindowFixture(QDate today) : today(today) {
  QDir(folder.path()).mkdir(QStringLiteral("data"));
}

QString WindowFixture::dayPath(QDate date) const { return DayFilePath(dataFolder(), date); }

void WindowFixture::writeDay(QDate date, const QByteArray& bytes) const {
  WriteWholeFile(dayPath(date), bytes);
}

QByteArray WindowFixture::readDay(QDate date) const { return ReadWholeFile(dayPath(date)); }

bool WindowFixture::dayExists(QDate date) const { return QFileInfo::exists(dayPath(date)); }

void WindowFixture::Build() {
  MainWindows windows = MakeMainWindows(applicationFolder(), today, desktop);
  settings = std::move(windows.settings);
  form = std::move(windows.form);
}

bool WindowFixture::Start() {
  Build();
  const bool started = form->FormCreate();
  form->show();
  return started;
}

void WindowFixture::ClickDate(QDate date) {
  // Moving the selection does not switch the day; the click on its cell does.
  form->MonthCalendar->setSelectedDate(date);
  auto* view =
      form->MonthCalendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->currentIndex()).center());
}

bool WindowFixture::Close() { return form->close(); }

void PrepareGuiTestEnvironment() {
  SetProgramLook();
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}
