#include "common/ui/window_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "common/files.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "ui/day_calendar.h"
#include "ui/main_windows.h"
#include "ui/picture_view.h"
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

void WindowFixture::Activate() {
  QApplication::setActiveWindow(form.get());
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void WindowFixture::StartWithFocusedGrid() {
  QVERIFY(Start());
  Activate();
  form->MonthCalendar->setFocus();
  PressKeys(QStringLiteral("Tab"));
  QCOMPARE(QApplication::focusWidget(), form->TabSheet1->HitImage);
}

void WindowFixture::ClickGrid(QPoint pixel) {
  // The grid's surface has its top-left corner at (204, 39) in the window.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(204, 39) + pixel);
}

void WindowFixture::ClickTarget(QPoint pixel) {
  // The target picture has its top-left corner at (276, 47) in the window.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(276, 47) + pixel);
}

void WindowFixture::PressKeys(const QString& keys) {
  for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
    const QKeyCombination key = QKeySequence(word)[0];
    QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(word));
    // Ctrl and a letter carry the control character, as from a keyboard: QTest would give
    // the letter, which a widget that takes typing (the calendar's date entry) then takes.
    if (key.keyboardModifiers() == Qt::ControlModifier && key.key() >= Qt::Key_A &&
        key.key() <= Qt::Key_Z) {
      const QString control(QChar(char16_t(key.key() - Qt::Key_A + 1)));
      QTest::sendKeyEvent(QTest::Press, form->windowHandle(), key.key(), control,
                          key.keyboardModifiers());
      QTest::sendKeyEvent(QTest::Release, form->windowHandle(), key.key(), control,
                          key.keyboardModifiers());
    } else {
      QTest::keyClick(form->windowHandle(), key.key(), key.keyboardModifiers());
    }
  }
}

void PrepareGuiTestEnvironment() {
  static const QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/.local/state"));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/.cache"));
  // Rescue files fall back to the runtime and the temporary folder, which the start-up
  // looks through: the test run's own, so that no other test's are found there.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + "/runtime"));
  qputenv("TMPDIR", QFile::encodeName(home.path() + "/tmp"));
  QDir().mkpath(home.path() + "/runtime");
  QFile::setPermissions(home.path() + "/runtime",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QDir().mkpath(home.path() + "/tmp");
  SetProgramLook(Language::Japanese);
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}
