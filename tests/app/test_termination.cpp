#include <unistd.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "app/termination.h"
#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/day_rescue.h"
#include "practice/shift_jis.h"
#include "report/form2.h"

namespace {

// Runs the program's event loop, as main() does, with start called from within it. The
// program's exit status, or -1 when it has not ended within ten seconds.
int RunUntilTheEnd(const std::function<void()>& start) {
  QTimer::singleShot(0, start);
  QTimer timeout;
  QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  timeout.start(10000);
  return QCoreApplication::exec();
}

// What is written on standard error while work runs.
QString StandardErrorOf(const std::function<void()>& work) {
  QTemporaryFile file;
  if (!file.open()) qFatal("no temporary file");
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(file.handle(), STDERR_FILENO);
  work();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  return QString::fromUtf8(ReadWholeFile(file.fileName()));
}

QStringList RescueFiles() { return QDir(RescueFolder()).entryList({"*.kyd"}, QDir::Files); }

// The program as started: its day edited, and the end on termination in place.
struct EditedProgram {
  EditedProgram() {
    if (!fixture.Start()) qFatal("start-up failed");
    EndOnTermination(*fixture.form);
    fixture.form->TabSheet3->Memo->insertPlainText(QStringLiteral("稽古の記録"));
    fixture.ClickGrid(QPoint(355, 175));  // arrow 1: ○
  }
  WindowFixture fixture;
};

}  // namespace

class TerminationTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void init() { QDir(RescueFolder()).removeRecursively(); }
  void signalWritesTheDayAndEnds_data();
  void signalWritesTheDayAndEnds();
  void dayThatCannotBeWrittenIsRescued();
  void settingsDialogOpenDoesNotKeepTheProgram();
};

void TerminationTest::signalWritesTheDayAndEnds_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
  QTest::newRow("SIGINT") << SIGINT;
}

void TerminationTest::signalWritesTheDayAndEnds() {
  QFETCH(int, signal);
  EditedProgram program;
  QCOMPARE(RunUntilTheEnd([signal] { std::raise(signal); }), 0);
  const QByteArray day = program.fixture.readDay(program.fixture.today);
  QVERIFY(day.contains("[Hit]\r\n0=1\r\n"));
  QVERIFY(day.endsWith("[Comment]\r\n" + EncodeShiftJis(u"稽古の記録") + "\r\n"));
  QCOMPARE(RescueFiles(), QStringList());
}

// A folder where the day's file should be: the day goes to the rescue folder, byte for byte
// what the day's file holds once the window can write it.
void TerminationTest::dayThatCannotBeWrittenIsRescued() {
  EditedProgram program;
  WindowFixture& fixture = program.fixture;
  const QString dayFile = fixture.dayPath(fixture.today);
  QVERIFY(QDir().mkdir(dayFile));
  int status = -1;
  const QString errorOutput =
      StandardErrorOf([&] { status = RunUntilTheEnd([] { std::raise(SIGTERM); }); });
  QCOMPARE(status, 0);
  QVERIFY(QFileInfo(dayFile).isDir());
  const QStringList rescued = RescueFiles();
  QCOMPARE(rescued.size(), 1);
  QVERIFY(rescued[0].startsWith("20261215-rescued-"));
  QVERIFY(rescued[0].endsWith(".kyd"));
  const QString rescuePath = RescueFolder() + rescued[0];
  QVERIFY(errorOutput.contains(QStringLiteral("ファイル %1 は開けません").arg(dayFile)));
  QVERIFY(errorOutput.contains(rescuePath));

  QVERIFY(QDir().rmdir(dayFile));
  fixture.form->AllSave();
  QCOMPARE(ReadWholeFile(rescuePath), fixture.readDay(fixture.today));
}

// SIGTERM while the settings dialog is shown: the day is written, the program ends, and the
// dialog's unconfirmed choice is not stored.
void TerminationTest::settingsDialogOpenDoesNotKeepTheProgram() {
  EditedProgram program;
  WindowFixture& fixture = program.fixture;
  TForm2* dialog = fixture.settings.get();
  const int status = RunUntilTheEnd([&] {
    QTimer::singleShot(0, dialog, [dialog] {
      dialog->CheckBox3->setChecked(false);
      std::raise(SIGTERM);
    });
    QTest::mouseClick(fixture.form->Panel->PrintSetup, Qt::LeftButton);
  });
  QCOMPARE(status, 0);
  QVERIFY(fixture.readDay(fixture.today).contains("[Hit]\r\n0=1\r\n"));
  QVERIFY(!QFileInfo::exists(fixture.dataFolder() + "Setting.ini"));
}

QTEST_MAIN(TerminationTest)
#include "test_termination.moc"
