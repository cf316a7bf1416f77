#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <csignal>
#include <tuple>

#include "common/files.h"
#include "common/syncthing_device.h"
#include "common/ui/window_fixture.h"
#include "practice/data_folder_lock.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_merge.h"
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
  // What each folder holds, and the devices' last words, for a failing test's message.
  QString Log() {
    const auto entries = [](const WindowFixture& computer) {
      return QDir(computer.dataFolder()).entryList(QDir::Files).join(u' ');
    };
    return QStringLiteral("laptop: %1\ndesktop: %2\nA:\n%3\nB:\n%4")
        .arg(entries(laptop), entries(desktop), a.log().right(300), b.log().right(300));
  }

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

int ConflictCopies(const WindowFixture& computer) {
  return int(ListConflictCopies(computer.dataFolder()).size());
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
  void oneDayChangedOnBothIsMerged();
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

// While the desktop is stopped, both change 1 December: Syncthing keeps one version as a
// conflict copy, and kazenoki merge brings every arrow and both comments into the day.
void TwoComputersTest::oneDayChangedOnBothIsMerged() {
  TwoComputers computers;
  WindowFixture& laptop = computers.laptop;
  WindowFixture& desktop = computers.desktop;
  laptop.StartWithFocusedGrid();
  desktop.StartWithFocusedGrid();
  computers.b.Stop();
  for (auto [computer, keys, comment] :
       {std::tuple(&laptop, "1 1", "道場"), std::tuple(&desktop, "0 0 2 2", "家")}) {
    computer->ClickDate(Dec1);
    computer->form->TabSheet3->Memo->setPlainText(comment);
    computer->form->MonthCalendar->setFocus();
    computer->PressKeys(QStringLiteral("Tab Home ") + keys);
    computer->ClickDate(computer->today);
  }
  computers.b.Start();
  QTRY_VERIFY2_WITH_TIMEOUT(ConflictCopies(laptop) == 1 && ConflictCopies(desktop) == 1,
                            qPrintable(computers.Log()), SyncTimeout);

  QProcess merge;
  merge.start(QStringLiteral(KAZENOKI_PROGRAM), {"merge", "--data", laptop.dataFolder()});
  QVERIFY(merge.waitForFinished(20'000));
  QCOMPARE(merge.exitCode(), 0);

  QTRY_VERIFY2_WITH_TIMEOUT(
      ConflictCopies(desktop) == 0 && desktop.readDay(Dec1) == laptop.readDay(Dec1),
      qPrintable(computers.Log()), SyncTimeout);
  // The day file that Syncthing kept, the later one written, has its comment first.
  DayRecord merged;
  QStringList comment = ReadDayFile(desktop.readDay(Dec1), merged);
  QCOMPARE(merged.Hit, Results("○○××"));
  comment.sort();
  QCOMPARE(comment, (QStringList{CommentSeparator, "家", "道場"}));
  desktop.ClickDate(Dec1);
  QCOMPARE(desktop.form->openDay().record().Hit, Results("○○××"));
}

QTEST_MAIN(TwoComputersTest)
#include "test_two_computers.moc"
