/*
 * Presses the main window's print, save and print setup buttons and checks the files left on disk
 * along with what was asked of the desktop. Each window test builds its own WindowFixture, whose
 * desktop records documents opened, errors, questions and save dialogs and gives preset replies,
 * so those replies must be set before the click that needs them. A test with a _data partner runs
 * once for each row, fetching its columns by name. One test leaves the fixture aside and works a
 * real QFileDialog through QtDesktopServices.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/shift_jis.h"
#include "ui/day_calendar.h"
#include "ui/qt_desktop_services.h"

namespace {

// The fixture records a save dialog as this filter, "|" and the path offered, so the text must
// match the window's character for character.
const QString SaveFilter = QStringLiteral("HTMLファイル(*.htm,*.html) (*.htm *.html)");

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Decoded so that tests can look for Unicode text; line ends stay CR LF, which the search for the
// memo's line relies on.
QString ReportText(const QString& path) { return DecodeShiftJis(ReadWholeFile(path)); }

// What a folder holds, sorted; folders end with "/".
QStringList Entries(const QString& folder) {
  QStringList entries;
  for (const QFileInfo& entry :
       QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
    entries.append(entry.fileName() + (entry.isDir() ? "/" : ""));
  return entries;
}

}  // namespace

class ReportCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void printViewWritesAndOpensPrintHtm();
  void printViewShowsUnsavedDayAsHeld();
  void printViewNamesFileWhenBrowserCannotStart();
  void missingDataFolderWritesAndOpensNothing();
  void failingFileStopsTheReport_data();
  void failingFileStopsTheReport();
  void saveAsReplacesExtension_data();
  void saveAsReplacesExtension();
  void saveAsOffersLastChosenName();
  void cancelledSaveAsWritesNothing();
  void saveAsAsksBeforeReplacingTheFileItWrites_data();
  void saveAsAsksBeforeReplacingTheFileItWrites();
  void saveDialogDoesNotAskAboutTheNameTyped();
  void settingsButtonShowsDialogModally();
};

void ReportCommandsTest::printViewWritesAndOpensPrintHtm() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  Click(fixture.form->Panel->print);
  const QString path = fixture.dataFolder() + "Print.htm";
  QCOMPARE(fixture.desktop.openedDocuments, QStringList{path});
  QCOMPARE(fixture.desktop.errors, QStringList());
  QVERIFY(ReportText(path).contains(u"<title>練習記録　2026/12/15</title>"));
  // A missing file has size 0, so this also checks that the picture was written.
  QCOMPARE(QFileInfo(fixture.dataFolder() + "Print.files/Hitting.bmp").size(), 433018);
}

// The report is of the day held, with its unsaved edits, even when the calendar's
// selection has been moved by keyboard; the day file is not written.
void ReportCommandsTest::printViewShowsUnsavedDayAsHeld() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  fixture.ClickGrid(QPoint(355, 175));  // arrow 1: ○
  fixture.form->TabSheet3->Memo->setPlainText(QStringLiteral("押手が弱い"));
  // Moves only the calendar's selection: the title checked below must still say the 15th, not the
  // 16th.
  fixture.form->MonthCalendar->setSelectedDate(QDate(2026, 12, 16));
  Click(fixture.form->Panel->print);
  const QString report = ReportText(fixture.dataFolder() + "Print.htm");
  QVERIFY(report.contains(u"<title>練習記録　2026/12/15</title>"));
  QVERIFY(report.contains(u"<td>○＿＿＿</td>"));
  QVERIFY(report.contains(u"\r\n押手が弱い<br>\r\n"));
  QVERIFY(!fixture.dayExists(fixture.today));
}

void ReportCommandsTest::printViewNamesFileWhenBrowserCannotStart() {
  WindowFixture fixture;
  fixture.desktop.openSucceeds = false;
  QVERIFY(fixture.Start());
  Click(fixture.form->Panel->print);
  // Checked first because QCOMPARE leaves the test on a mismatch, so errors[0] is not read from an
  // empty list.
  QCOMPARE(fixture.desktop.errors.size(), 1);
  QVERIFY(fixture.desktop.errors[0].contains(fixture.dataFolder() + "Print.htm"));
}

void ReportCommandsTest::missingDataFolderWritesAndOpensNothing() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // Removed only after Start, so that the window comes up normally and the print command is what
  // meets the missing folder.
  QVERIFY(QDir(fixture.dataFolder()).removeRecursively());
  Click(fixture.form->Panel->print);
  QCOMPARE(fixture.desktop.errors, QStringList{QStringLiteral("不正なファイル名です")});
  QCOMPARE(fixture.desktop.openedDocuments, QStringList());
  QCOMPARE(Entries(fixture.applicationFolder()), QStringList());
}

// Something in the way of one of the print view's files: a folder where a file goes, or
// a file where the companion folder goes.
void ReportCommandsTest::failingFileStopsTheReport_data() {
  // blocked is relative to the data folder, and %1 in error stands for that folder, whose path is
  // known only once the fixture exists. bitmapWritten is true just for the HTML row: the picture
  // is written before the HTML, so a blocked Print.htm is noticed when Hitting.bmp is already
  // there.
  QTest::addColumn<QString>("blocked");
  QTest::addColumn<QString>("error");
  QTest::addColumn<bool>("bitmapWritten");
  QTest::newRow("bitmap")
      << "Print.files/Hitting.bmp"
      << "ファイル %1Print.files/Hitting.bmp を作成できません（同じ名前のフォルダがあります）"
      << false;
  QTest::newRow("HTML file")
      << "Print.htm/"
      << "ファイル %1Print.htm を作成できません（同じ名前のフォルダがあります）" << true;
  QTest::newRow("companion folder is a file") << "Print.files"
                                              << "I/O エラー (17)" << false;
}

void ReportCommandsTest::failingFileStopsTheReport() {
  QFETCH(QString, blocked);
  QFETCH(QString, error);
  QFETCH(bool, bitmapWritten);
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  const QString data = fixture.dataFolder();
  // "Print.files" alone becomes a plain file. The other rows become folders, and mkpath makes the
  // parents too: "Print.files/Hitting.bmp" gives the companion folder with a folder named
  // Hitting.bmp in it.
  if (blocked == "Print.files")
    WriteWholeFile(data + blocked, "x");
  else
    QVERIFY(QDir().mkpath(data + blocked));
  // An earlier report shows whether a failed run touches Print.htm; it can't be placed in the row
  // where Print.htm is itself the folder in the way.
  if (!blocked.startsWith(u"Print.htm")) WriteWholeFile(data + "Print.htm", "earlier report");
  Click(fixture.form->Panel->print);
  QCOMPARE(fixture.desktop.errors, QStringList{error.arg(data)});
  QCOMPARE(fixture.desktop.openedDocuments, QStringList());
  if (!blocked.startsWith(u"Print.htm"))
    QCOMPARE(ReadWholeFile(data + "Print.htm"), QByteArray("earlier report"));
  // isFile, not exists: in the bitmap row a folder of that name is there, and it must not count as
  // a written picture.
  QCOMPARE(QFileInfo(data + "Print.files/Hitting.bmp").isFile(), bitmapWritten);
}

// written is in the order Entries returns, companion folder first and report second; the test
// below relies on these positions.
void ReportCommandsTest::saveAsReplacesExtension_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QStringList>("written");
  QTest::newRow("no extension") << "day" << QStringList{"day.files/", "day.htm"};
  QTest::newRow("day.txt") << "day.txt" << QStringList{"day.files/", "day.htm"};
  QTest::newRow("day.html") << "day.html" << QStringList{"day.files/", "day.htm"};
  QTest::newRow("only the last extension") << "a.b" << QStringList{"a.files/", "a.htm"};
}

void ReportCommandsTest::saveAsReplacesExtension() {
  QFETCH(QString, chosen);
  QFETCH(QStringList, written);
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // A folder of its own, so that the listing holds nothing but what the save wrote.
  const QString folder = fixture.applicationFolder() + "out/";
  QVERIFY(QDir().mkdir(folder));
  fixture.desktop.saveAnswer = folder + chosen;
  Click(fixture.form->Panel->toHTML);
  QCOMPARE(fixture.desktop.saveDialogs, QStringList{SaveFilter + "|" + QDir::homePath()});
  QCOMPARE(Entries(folder), written);
  QCOMPARE(Entries(folder + written[0]), QStringList{"Hitting.bmp"});
  // chopped(1) takes off the "/" that Entries adds: "day.files/" becomes day.files\Hitting.bmp in
  // the report, joined by a backslash.
  QVERIFY(ReportText(folder + written[1])
              .contains("<img src=\"" + written[0].chopped(1) + "\\Hitting.bmp\">"));
  QCOMPARE(fixture.desktop.questions, QStringList());
  QCOMPARE(fixture.desktop.errors, QStringList());
}

void ReportCommandsTest::saveAsOffersLastChosenName() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  const QString chosen = fixture.applicationFolder() + "day.html";
  fixture.desktop.saveAnswer = chosen;
  Click(fixture.form->Panel->toHTML);
  // Cancelled this time, as the second click serves only to see which path is offered: day.html as
  // it was chosen, not the name with ".htm".
  fixture.desktop.saveAnswer = std::nullopt;
  Click(fixture.form->Panel->toHTML);
  // First in the home folder, not the folder the program was started from.
  QCOMPARE(fixture.desktop.saveDialogs,
           (QStringList{SaveFilter + "|" + QDir::homePath(), SaveFilter + "|" + chosen}));
}

void ReportCommandsTest::cancelledSaveAsWritesNothing() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  // Listed after Start, so that anything the window makes while starting is not taken for the work
  // of the cancelled save.
  const QStringList before = Entries(fixture.applicationFolder()) + Entries(fixture.dataFolder());
  Click(fixture.form->Panel->toHTML);
  QCOMPARE(fixture.desktop.saveDialogs.size(), 1);
  QCOMPARE(Entries(fixture.applicationFolder()) + Entries(fixture.dataFolder()), before);
}

// The window asks once, about the file it writes (the chosen name with ".htm"), and only
// when that file exists; a chosen file of another name is left alone.
void ReportCommandsTest::saveAsAsksBeforeReplacingTheFileItWrites_data() {
  // asked follows from whether day.htm exists, not the chosen name. With day.htm there and day.txt
  // chosen, the question comes, and a No leaves "earlier" in place. With only day.txt there, no
  // question comes, so answerYes false has no effect and day.htm is written.
  QTest::addColumn<QString>("existing");
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<bool>("answerYes");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("written");
  QTest::newRow("day.txt chosen, day.htm refused") << "day.htm"
                                                   << "day.txt" << false << true << false;
  QTest::newRow("day.txt chosen, day.htm agreed") << "day.htm"
                                                  << "day.txt" << true << true << true;
  QTest::newRow("day.htm refused") << "day.htm"
                                   << "day.htm" << false << true << false;
  QTest::newRow("day.htm agreed") << "day.htm"
                                  << "day.htm" << true << true << true;
  QTest::newRow("existing day.txt is not the file written") << "day.txt"
                                                            << "day.txt" << false << false << true;
}

void ReportCommandsTest::saveAsAsksBeforeReplacingTheFileItWrites() {
  QFETCH(QString, existing);
  QFETCH(QString, chosen);
  QFETCH(bool, answerYes);
  QFETCH(bool, asked);
  QFETCH(bool, written);
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  const QString folder = fixture.applicationFolder();
  WriteWholeFile(folder + existing, "earlier");
  fixture.desktop.saveAnswer = folder + chosen;
  fixture.desktop.answerYes = answerYes;
  Click(fixture.form->Panel->toHTML);
  const QString report = folder + "day.htm";
  QCOMPARE(fixture.desktop.questions, asked ? QStringList{"上書き確認|ファイル " + report +
                                                          " は既に存在します。\n置き換えますか？"}
                                            : QStringList());
  // After a refusal the file still reads "earlier", so its start tells the old content from a new
  // report.
  QCOMPARE(ReadWholeFile(report).startsWith("<html>"), written);
  // The companion folder must be absent after a refusal as well, so the question has to come
  // before the picture is written.
  QCOMPARE(QFileInfo::exists(folder + "day.files"), written);
  if (existing != "day.htm") QCOMPARE(ReadWholeFile(folder + existing), QByteArray("earlier"));
}

// The real save dialog returns an existing name without a question of its own: the window
// asks about the file it will write.
void ReportCommandsTest::saveDialogDoesNotAskAboutTheNameTyped() {
  QTemporaryDir folder;
  const QString notes = folder.filePath("notes.txt");
  WriteWholeFile(notes, "kept");
  QStringList boxes;
  // AskSaveFileName returns only when the dialog closes, so the steps that work the dialog are
  // queued beforehand and run in the dialog's own event loop. The captured locals outlive that
  // call.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    // A question the dialog asks is recorded and answered Yes.
    QTimer::singleShot(0, dialog, [&] {
      // Queued before Save is clicked, because a question box would hold up that click in a loop
      // of its own. Answering it lets the dialog finish, and the test then fails on the recorded
      // text instead of hanging.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.append(box->text());
        box->button(QMessageBox::Yes)->click();
      }
    });
    dialog->selectFile(notes);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  });
  QtDesktopServices desktop;
  QCOMPARE(desktop.AskSaveFileName(nullptr, SaveFilter, QString()), std::optional(notes));
  QCOMPARE(boxes, QStringList());
  QCOMPARE(ReadWholeFile(notes), QByteArray("kept"));
}

// Shown modally and closed by its title bar: nothing is written.
void ReportCommandsTest::settingsButtonShowsDialogModally() {
  WindowFixture fixture;
  QVERIFY(fixture.Start());
  TForm2* dialog = fixture.settings.get();
  bool shownModally = false;
  // Queued before the click, which returns only once the modal dialog is closed. Visibility and
  // modality are noted inside, while the dialog is open, and checked afterwards.
  QTimer::singleShot(0, dialog, [&] {
    shownModally = dialog->isVisible() && dialog->isModal();
    dialog->close();
  });
  Click(fixture.form->Panel->PrintSetup);
  QVERIFY(shownModally);
  QVERIFY(!dialog->isVisible());
  QVERIFY(!QFileInfo::exists(fixture.dataFolder() + "Setting.ini"));
}

// Makes the QApplication that widgets need; the .moc include is required because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(ReportCommandsTest)
#include "test_report_commands.moc"
