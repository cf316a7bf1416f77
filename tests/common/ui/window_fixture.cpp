#include "common/ui/window_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include "drawing/fonts.h"
#include "practice/day_file.h"
#include "ui/day_calendar.h"

WindowFixture::WindowFixture(QDate today) : today(today) {
  QDir(folder.path()).mkdir(QStringLiteral("data"));
}

QString WindowFixture::dayPath(QDate date) const { return DayFilePath(dataFolder(), date); }

void WindowFixture::writeDay(QDate date, const QByteArray& bytes) const {
  QFile file(dayPath(date));
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write fixture day file");
  file.write(bytes);
}

QByteArray WindowFixture::readDay(QDate date) const {
  QFile file(dayPath(date));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WindowFixture::dayExists(QDate date) const { return QFileInfo::exists(dayPath(date)); }

bool WindowFixture::Start() {
  form = std::make_unique<TForm1>(applicationFolder(), today, desktop);
  const bool started = form->FormCreate();
  settings = std::make_unique<TForm2>(
      applicationFolder(), [this](const QString& message) { desktop.ShowError(nullptr, message); });
  form->SetSettingsDialog(settings.get());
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
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  RegisterFontSubstitutes();
  QApplication::setFont(GothicFont());
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}
