/*
 * Checks that one data folder is open in one window at a time, and that a lock whose holder is
 * gone does not keep a new window out. A WindowFixture starts the first window and a SecondWindow
 * tries the same folder, or a forked child holds the lock. A refused start shows as FormCreate()
 * or Start() returning false, with the in-use message among the fake desktop's errors. A child has
 * to be ended with Kill(), as it waits for ever once it has reported its lock.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>
#include <functional>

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
  // Declared before windows because members are built in this order and windows is made with it;
  // on the way out windows goes first, while the desktop still exists.
  FakeDesktopServices desktop;
  MainWindows windows;
  TForm1& form;
};

// Another process that takes a lock and keeps it until it is killed: the folder's, or the
// one an earlier version kept in the data folder itself.
pid_t HoldLockInAnotherProcess(const std::function<std::unique_ptr<QLockFile>()>& takeLock) {
  // The pipe makes the parent wait: it goes on only after the child has written 'y', so the lock
  // is held when this function returns. An 'n' ends the whole test run.
  int ready[2];
  if (::pipe(ready) != 0) qFatal("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    const auto lock = takeLock();
    const char taken = lock ? 'y' : 'n';
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    // The child never leaves this block, so the lock object is not destroyed and the lock stays
    // taken until SIGKILL, which runs no destructors.
    for (;;) ::pause();
  }
  char taken = 0;
  if (::read(ready[0], &taken, 1) != 1 || taken != 'y') qFatal("the other process has no lock");
  ::close(ready[0]);
  ::close(ready[1]);
  return child;
}

// Reaps the child too: until then its process id still exists, and a lock naming it could seem to
// have a living holder.
void Kill(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

std::unique_ptr<QLockFile> EarlierVersionsLock(const QString& dataFolder) {
  auto lock = std::make_unique<QLockFile>(dataFolder + "kazenoki.lock");
  // A limit of 0 ms means one try without waiting; null tells the caller that another holder has
  // the lock.
  return lock->tryLock(0) ? std::move(lock) : nullptr;
}

}  // namespace

class DataFolderLockTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void secondWindowOnTheSameDataFolderDoesNotStart();
  void lockIsHeldHowEverOldItIs();
  void lockOfAKilledProcessIsTakenOver();
  void lockLivesOutsideTheDataFolder();
  void lockLeftInTheDataFolder_data();
  void lockLeftInTheDataFolder();
};

void DataFolderLockTest::secondWindowOnTheSameDataFolderDoesNotStart() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("first"));

  {
    // The block destroys the second window before the file check below, so a day written on its
    // way out would be noticed.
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
  QFile lockFile(DataFolderLockPath(fixture.dataFolder()));
  QVERIFY(lockFile.open(QIODevice::ReadWrite));
  // QLockFile by default counts a lock file older than 30 seconds as stale even while its holder
  // runs. A time one day back shows that age alone does not free the folder.
  QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1),
                               QFileDevice::FileModificationTime));
  lockFile.close();

  SecondWindow second(fixture);
  QVERIFY(!second.form.FormCreate());
  QCOMPARE(second.desktop.errors, QStringList{InUseMessage(fixture.dataFolder())});
}

void DataFolderLockTest::lockOfAKilledProcessIsTakenOver() {
  WindowFixture fixture;
  const pid_t other =
      HoldLockInAnotherProcess([&fixture] { return LockDataFolder(fixture.dataFolder()); });
  {
    SecondWindow second(fixture);
    QVERIFY(!second.form.FormCreate());
  }
  Kill(other);
  QVERIFY(fixture.Start());
  QVERIFY(fixture.desktop.errors.isEmpty());
}

// A data folder in a synchronised folder travels to other computers: no lock goes with it.
void DataFolderLockTest::lockLivesOutsideTheDataFolder() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  QVERIFY(QFileInfo(DataFolderLockPath(fixture.dataFolder())).isFile());
  QVERIFY(!DataFolderLockPath(fixture.dataFolder()).startsWith(fixture.applicationFolder()));
  QVERIFY(!QFileInfo::exists(fixture.dataFolder() + "kazenoki.lock"));
  // Another name of the same folder is the same record.
  const QString link = fixture.applicationFolder() + "link";
  QVERIFY(QFile::link(fixture.dataFolder(), link));
  QCOMPARE(DataFolderLockPath(link + '/'), DataFolderLockPath(fixture.dataFolder()));
}

void DataFolderLockTest::lockLeftInTheDataFolder_data() {
  QTest::addColumn<QString>("holder");
  QTest::addColumn<bool>("starts");
  QTest::newRow("by another computer") << "other computer" << true;
  QTest::newRow("by a copy here that was killed") << "killed" << true;
  QTest::newRow("by an earlier copy running here") << "running" << false;
}

void DataFolderLockTest::lockLeftInTheDataFolder() {
  QFETCH(QString, holder);
  QFETCH(bool, starts);
  WindowFixture fixture;
  const QString left = fixture.dataFolder() + "kazenoki.lock";
  pid_t other = 0;
  if (holder == "other computer") {
    QFile file(left);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Process id, application name and host name, one to a line, as QLockFile writes them. The
    // foreign host name is what sets this row apart.
    file.write("4242\nkazenoki\nanother-computer\n");
  } else {
    other =
        HoldLockInAnotherProcess([&fixture] { return EarlierVersionsLock(fixture.dataFolder()); });
    if (holder == "killed") Kill(other);
  }
  QCOMPARE(fixture.Start(), starts);
  // A start that succeeds also clears the old lock file away; a refused one leaves it to its
  // holder.
  QCOMPARE(QFileInfo::exists(left), !starts);
  QCOMPARE(fixture.desktop.errors,
           starts ? QStringList() : QStringList{InUseMessage(fixture.dataFolder())});
  if (holder == "running") Kill(other);
}

QTEST_MAIN(DataFolderLockTest)
#include "test_data_folder_lock.moc"
