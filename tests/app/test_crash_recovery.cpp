#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "common/files.h"
#include "common/ui/fake_desktop_services.h"
#include "common/ui/window_fixture.h"
#include "practice/day_file.h"
#include "practice/day_journal.h"
#include "ui/main_windows.h"

namespace {

// An X server of the test's own, on a display nobody else uses, reachable through its
// local socket only.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    for (int n = 140; n < 200 && name.isEmpty(); ++n)
      if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
          !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        name = QStringLiteral(":%1").arg(n);
    server.start(QStringLiteral("Xvfb"), {name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    const QString socket = "/tmp/.X11-unix/X" + name.sliced(1);
    // A server that makes no socket fails the test at its first xdotool call.
    (void)QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10'000);
  }
  ~PrivateDisplay() {
    server.terminate();
    server.waitForFinished();
  }

  QString name;
  QProcess server;
};

// Runs xdotool on the display, while `program` (when given) still runs; its standard output.
QByteArray XDoTool(const PrivateDisplay& display, const QStringList& arguments,
                   const QProcess* program = nullptr) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display.name);
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral("xdotool"), arguments);
  (void)QTest::qWaitFor(  // the tool's state below tells how it ended
      [&] {
        return tool.state() == QProcess::NotRunning ||
               (program && program->state() == QProcess::NotRunning);
      },
      20'000);
  if (tool.state() != QProcess::NotRunning) {
    tool.kill();
    tool.waitForFinished();
  }
  return tool.readAllStandardOutput().trimmed();
}

// The program installed in a folder of its own, its data folder beside it, shown on the
// private display, with its arrow 1 entered as a hit and "zanshin" typed as the comment. The
// keys go to the window once it is shown; a program that ended before that types nothing.
struct TypedProgram {
  TypedProgram() {
    QFile::copy(KAZENOKI_PROGRAM, installed.filePath("kazenoki"));
    QDir().mkpath(dataFolder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    process.start(installed.filePath("kazenoki"), {});
    const QByteArray window = XDoTool(
        display,
        {"search", "--sync", "--onlyvisible", "--pid", QString::number(process.processId())},
        &process);
    if (window.isEmpty()) return;
    const auto click = [&](int x, int y) {
      XDoTool(display, {"mousemove", "--window", window, QString::number(x), QString::number(y),
                        "click", "1"});
    };
    click(559, 214);  // the grid's arrow 1: ○
    click(405, 21);   // the tab コメント入力
    click(400, 120);  // the comment box
    XDoTool(display, {"type", "zanshin"});
  }
  QString dataFolder() const { return installed.filePath("data/"); }
  QString dayFile() const {
    return dataFolder() + QDate::currentDate().toString("yyyyMMdd") + ".kyd";
  }
  bool hasJournal() const { return QFileInfo::exists(DayJournalPath(dataFolder())); }
  // Whether the program still runs; what it said when it does not.
  bool running() const { return process.state() == QProcess::Running; }
  QByteArray errorOutput() { return errors += process.readAllStandardError(); }

  PrivateDisplay display;
  QTemporaryDir installed;
  QProcess process;
  QByteArray errors;
};

}  // namespace

// The program as the archer runs it, ended as no one asked it to be.
class CrashRecoveryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void killedProgramsDayIsRestoredAtTheNextStart();
  void lostDisplayWritesTheDay();
};

// SIGKILL a moment after typing: the next start offers the day back, as it was typed.
void CrashRecoveryTest::killedProgramsDayIsRestoredAtTheNextStart() {
  TypedProgram program;
  QVERIFY2(program.running(), program.errorOutput());
  QTRY_VERIFY_WITH_TIMEOUT(program.hasJournal(), 5000);
  ::kill(pid_t(program.process.processId()), SIGKILL);
  QVERIFY(program.process.waitForFinished(20'000));
  QVERIFY(!QFileInfo::exists(program.dayFile()));

  FakeDesktopServices desktop;
  desktop.answerYes = true;
  const MainWindows windows =
      MakeMainWindows(program.installed.path() + u'/', QDate::currentDate(), desktop);
  QVERIFY(windows.form->FormCreate());
  QCOMPARE(desktop.questions,
           QStringList{QStringLiteral("復元確認|前回、保存されずに終了した %1 の記録があります。"
                                      "復元しますか？")
                           .arg(QDate::currentDate().toString("yyyy/MM/dd"))});
  QVERIFY(windows.form->SaveIfModified());
  DayRecord written;
  QCOMPARE(ReadDayFile(ReadWholeFile(program.dayFile()), written), QStringList{"zanshin"});
  QCOMPARE(written.Hit[0], int(arHit));
  QVERIFY(!program.hasJournal());
}

// The X server goes away: Qt ends the program, which writes the day first.
void CrashRecoveryTest::lostDisplayWritesTheDay() {
  TypedProgram program;
  QVERIFY2(program.running(), program.errorOutput());
  program.display.server.kill();
  QVERIFY(program.process.waitForFinished(20'000));
  QVERIFY2(program.errorOutput().contains("The X11 connection broke"), program.errorOutput());
  QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.process.exitCode(), 1);
  DayRecord written;
  QCOMPARE(ReadDayFile(ReadWholeFile(program.dayFile()), written), QStringList{"zanshin"});
  QCOMPARE(written.Hit[0], int(arHit));
  QVERIFY(!program.hasJournal());
}

QTEST_MAIN(CrashRecoveryTest)
#include "test_crash_recovery.moc"
