#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>

#include "common/ui/window_fixture.h"
#include "practice/data_folder_lock.h"
#include "ui/main_windows.h"

namespace {

QString InUseMessage(const QString& dataFolder) {
  return QStringLiteral("記録 %1 はすでに別のカゼノキのウィンドウで開かれています。")
      .arg(dataFolder);
}

// A second window on the fixture's folder, with a desktop of its own.
struct SecondWindow {
  explicit SecondWindow(const WindowFixture& fixture)
      : windows(MakeMainWindows(fixture.applicationFolder(), fixture.today, desktop)),
        form(*windows.form) {}
  FakeDesktopServices desktop;
  MainWindows windows;
  TForm1& form;
};

// Another process that takes the folder's lock and keeps it until it is killed.
pid_t HoldLockInAnotherProcess(const QString& dataFolder) {
  int ready[2];
  if (::pipe(ready) != 0) qFatal("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    const auto lock = LockDataFolder(dataFolder);
    const char taken = lock ? 'y' : 'n';
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char taken = 0;
  if (::read(ready[0], &taken, 1) != 1 || taken != 'y') qFatal("the other process has no lock");
  ::close(ready[0]);
  ::close(ready[1]);
  return child;
}

void Kill(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace

class DataFolderLockTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void secondWindowOnTheSameDataFolderDoesNotStart();
  void lockIsHeldHowEverOldItIs();
  void lockOfAKilledProcessIsTakenOver();
};

void DataFolderLockTest::secondWindowOnTheSameDataFolderDoesNotStart() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("first"));

  {
    SecondWindow second(fixture);
    QVERIFY(!second.form.FormCreate());
    QCOMPARE(second.desktop.errors, QStringList{InUseMessage(fixture.dataFolder())});
  }
  // The second window wrote nothing when it went: the first one's day is still unsaved.
  QVERIFY(!fixture.dayExists(fixture.today));

  QVERIFY(fixture.Close());  // the first window writes its day
  fixture.form.reset();      // and lets go
  QVERIFY(fixture.dayExists(fixture.today));
  SecondWindow third(fixture);
  QVERIFY(third.form.FormCreate());
  QVERIFY(third.desktop.errors.isEmpty());
  QCOMPARE(third.form.TabSheet3->Memo->toPlainText(), QStringLiteral("first\n"));
}

void DataFolderLockTest::lockIsHeldHowEverOldItIs() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QFile lockFile(fixture.dataFolder() + QStringLiteral("kazenoki.lock"));
  QVERIFY(lockFile.open(QIODevice::ReadWrite));
  QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1),
                               QFileDevice::FileModificationTime));
  lockFile.close();

  SecondWindow second(fixture);
  QVERIFY(!second.form.FormCreate());
  QCOMPARE(second.desktop.errors, QStringList{InUseMessage(fixture.dataFolder())});
}

void DataFolderLockTest::lockOfAKilledProcessIsTakenOver() {
  WindowFixture fixture;
  const pid_t other = HoldLockInAnotherProcess(fixture.dataFolder());
  {
    SecondWindow second(fixture);
    QVERIFY(!second.form.FormCreate());
  }
  Kill(other);
  QVERIFY(fixture.Start());
  QVERIFY(fixture.desktop.errors.isEmpty());
}

QTEST_MAIN(DataFolderLockTest)
#include "test_data_folder_lock.moc"
