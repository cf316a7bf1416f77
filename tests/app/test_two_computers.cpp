#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "common/files.h"
#include "common/syncthing_device.h"
#include "common/ui/window_fixture.h"
#include "practice/data_folder_lock.h"
#include "ui/day_calendar.h"

// One record on two computers: two data folders kept alike by two Syncthing devices of this
// machine, each used by its own window or program.
namespace {

const QDate Dec1(2026, 12, 1);
const QDate Dec10(2026, 12, 10);
const QDate Dec15(2026, 12, 15);

// How long a change may take to reach the other folder.
constexpr int SyncTimeout = 40'000;

// The two computers' folders, shared from the start.
struct TwoComputers {
  TwoComputers() {
    a.ShareWith(b);
    b.ShareWith(a);
    a.Start();
    b.Start();
  }
  QString Log() { return QStringLiteral("A:\n%1\nB:\n%2").arg(a.log(), b.log()); }

  WindowFixture laptop{Dec15};
  WindowFixture desktop{Dec10};
  SyncthingDevice a{laptop.dataFolder()};
  SyncthingDevice b{desktop.dataFolder()};
};

// The program as installed in folder, its data folder beside it, started there.
struct InstalledProgram {
  explicit InstalledProgram(const QString& applicationFolder) {
    const QString program = applicationFolder + QStringLiteral("kazenoki");
    QFile::remove(program);
    QFile::copy(QStringLiteral(KAZENOKI_PROGRAM), program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
  }
  ~InstalledProgram() {
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(20'000);
  }
  QProcess process;
};

bool HasLockFile(const WindowFixture& computer) {
  return QFileInfo::exists(computer.dataFolder() + QStringLiteral("kazenoki.lock"));
}

bool HoldsLock(const WindowFixture& computer) {
  return QFileInfo::exists(DataFolderLockPath(computer.dataFolder()));
}

}  // namespace

class TwoComputersTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void aLockNeverBlocksTheOtherComputer();
  void daysEnteredOnEachAppearOnBoth();
};

void TwoComputersTest::initTestCase() {
  PrepareGuiTestEnvironment();
  if (!SyncthingInstalled()) QFAIL("syncthing is not installed (tools/install-deps)");
}

void TwoComputersTest::aLockNeverBlocksTheOtherComputer() {
  TwoComputers computers;
  // What an earlier version on the laptop left in the record when it was killed.
  WriteWholeFile(computers.laptop.dataFolder() + "kazenoki.lock", "4242\nkazenoki\nlaptop\n");
  QTRY_VERIFY_WITH_TIMEOUT(HasLockFile(computers.desktop), SyncTimeout);

  InstalledProgram onLaptop(computers.laptop.applicationFolder());
  InstalledProgram onDesktop(computers.desktop.applicationFolder());
  // Each program holds its computer's lock of its record, past the start-up.
  QTRY_VERIFY_WITH_TIMEOUT(HoldsLock(computers.laptop) && HoldsLock(computers.desktop), 20'000);
  QCOMPARE(onLaptop.process.state(), QProcess::Running);
  QCOMPARE(onDesktop.process.state(), QProcess::Running);
  // Nothing of a lock travels with the record.
  QTRY_VERIFY_WITH_TIMEOUT(!HasLockFile(computers.laptop) && !HasLockFile(computers.desktop),
                           SyncTimeout);
}

void TwoComputersTest::daysEnteredOnEachAppearOnBoth() {
  TwoComputers computers;
  WindowFixture& laptop = computers.laptop;
  WindowFixture& desktop = computers.desktop;
  laptop.StartWithFocusedGrid();
  laptop.PressKeys("1 1 2");
  laptop.ClickDate(Dec1);
  desktop.StartWithFocusedGrid();
  desktop.PressKeys("2 2");
  desktop.ClickDate(Dec1);

  QTRY_VERIFY2_WITH_TIMEOUT(laptop.dayExists(Dec10) && desktop.dayExists(Dec15),
                            qPrintable(computers.Log()), SyncTimeout);
  // The calendars mark the other computer's day without being asked.
  QTRY_VERIFY_WITH_TIMEOUT(!desktop.form->MonthCalendar->dateTextFormat(Dec15).toolTip().isEmpty(),
                           5000);
  QTRY_VERIFY_WITH_TIMEOUT(!laptop.form->MonthCalendar->dateTextFormat(Dec10).toolTip().isEmpty(),
                           5000);
  desktop.ClickDate(Dec15);
  QCOMPARE(desktop.form->openDay().record().Hit, Results("○○×"));
  laptop.ClickDate(Dec10);
  QCOMPARE(laptop.form->openDay().record().Hit, Results("××"));
  QVERIFY(!HasLockFile(laptop) && !HasLockFile(desktop));
}

QTEST_MAIN(TwoComputersTest)
#include "test_two_computers.moc"
