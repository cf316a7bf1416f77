/*
 * Exercises the analysis page's ways of taking a period out: the report shown, the report saved,
 * and the CSV tables. StartOnAnalysis writes a small set of day files, starts the window and
 * returns the page. The tests set the fake desktop's answers first, press a button through Click
 * or ChooseCsvTable, then compare the files on disk with the dialogs, questions, warnings and
 * errors the desktop recorded. An answer that has been reset stands for a cancelled save dialog,
 * which is recorded all the same.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "practice/practice_history.h"
#include "report/period_report_content.h"
#include "report/trend_chart.h"
#include "ui/analysis_page.h"
#include "ui/day_calendar.h"
#include "ui/period_chooser.h"

namespace {

const QDate Today(2026, 12, 15);
// Index of the page in the form's PageControl; index 0 is the page with the grid, where arrows are
// entered.
constexpr int AnalysisTab = 3;
// The desktop records a save dialog as the filter, a bar and the suggested path, so these two
// filters form the first half of the expected entries.
const QString HtmlFilter = QStringLiteral("HTMLファイル(*.htm,*.html) (*.htm *.html)");
const QString CsvFilter = QStringLiteral("CSVファイル(*.csv) (*.csv)");

// A day file: hits arrows that hit, the first of them shown 50 pixels above the target's
// centre, and a comment.
QByteArray DayFile(int hits, const QStringList& comment) {
  // Only the first arrow gets a position. In the arrow table its row ends in 164,110,1, while the
  // rows of the others end in two empty fields and 0.
  return HandMadeDay(QString(hits, u'○')).Comment(comment).Shot(0, {164, 110}).File();
}

// Two days of December with arrows, one with a comment, and one of a comment alone; one of
// November; the 分析 page shown on 今月.
AnalysisPage* StartOnAnalysis(WindowFixture& fixture) {
  // The files are in place before the window starts. December adds up to 8 + 4 = 12 arrows, and
  // the 4 of November must never show up in a total for the month.
  fixture.writeDay(QDate(2026, 11, 20), DayFile(4, {"十一月"}));
  fixture.writeDay(QDate(2026, 12, 1), DayFile(8, {"a<b & c"}));
  fixture.writeDay(QDate(2026, 12, 10), DayFile(4, {}));
  fixture.writeDay(QDate(2026, 12, 12), HandMadeDay().Comment({"休み"}).File());
  // QVERIFY can't be used in a function that returns a value, so a failed start is passed on as
  // null and each test checks for it.
  if (!fixture.Start()) return nullptr;
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  return fixture.form->findChild<AnalysisPage*>();
}

// The caption must match exactly, including the trailing … where there is one; without a match the
// result is null.
QPushButton* Button(AnalysisPage* page, const QString& caption) {
  for (QPushButton* button : page->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

void Click(AnalysisPage* page, const QString& caption) {
  QPushButton* button = Button(page, caption);
  // A failed check leaves this helper only. The test is marked as failed, but its remaining lines
  // still run.
  QVERIFY2(button != nullptr && button->isEnabled(), qPrintable(caption));
  QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses a table from the CSV button's menu, as the user does after pressing it.
void ChooseCsvTable(AnalysisPage* page, const QString& table) {
  QPushButton* button = Button(page, QStringLiteral("CSVに書き出す…"));
  QVERIFY(button != nullptr && button->isEnabled() && button->menu() != nullptr);
  // The action is triggered directly, so no popup has to be open. Comparing only the start lets
  // the menu text go on after the table's name; the failure below is reached when no action
  // matches.
  for (QAction* action : button->menu()->actions())
    if (action->text().startsWith(table)) return action->trigger();
  QFAIL(qPrintable(table));
}

QString Text(const QString& path) { return QString::fromUtf8(ReadWholeFile(path)); }

}  // namespace

class PeriodExportsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void showReportWritesAndOpensPeriodHtm();
  void reportTrendIsGroupedAsThePageShowsIt();
  void saveReportAsksOnlyAboutTheFileItWrites_data();
  void saveReportAsksOnlyAboutTheFileItWrites();
  void writeErrorsShowThePath_data();
  void writeErrorsShowThePath();
  void csvOfTheChosenTable_data();
  void csvOfTheChosenTable();
  void eachKindOpensInItsLastFolderWithItsOwnName();
  void openDayIsTakenOutAsItStands();
  void unreadableDaysAreNamedAfterSaving();
  void nothingToTakeOutWithoutDays();
  void controlsFitThePage();
};

void PeriodExportsTest::showReportWritesAndOpensPeriodHtm() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  Click(page, QStringLiteral("期間レポートを表示"));

  const QString path = fixture.dataFolder() + "Period.htm";
  QCOMPARE(fixture.desktop.errors, QStringList());
  QCOMPARE(fixture.desktop.openedDocuments, QStringList{path});
  const QString report = Text(path);
  QVERIFY(report.contains(u"<p>期間：2026/12/01～2026/12/31　作成：2026/12/15</p>"));
  // The 8 and 4 arrows of the two December days all hit, hence 12, 12 and 100％.
  QVERIFY(report.contains(u"<tr><th scope=\"row\">全体</th><td>12</td><td>12</td><td>100％</td>"));
  // The comment was stored as a<b & c, so the report has to escape it to remain valid HTML.
  QVERIFY(report.contains(u"<p>a&lt;b &amp; c</p>"));
  // A day without arrows has no rate.
  QVERIFY(report.contains(
      u"<tr><th scope=\"row\">2026/12/12</th><td>0</td><td>0</td><td>—</td><td>0</td></tr>"));
  QVERIFY(!report.contains(u"十一月"));
  QVERIFY(report.contains(u"<img src=\"Period.files/trend.png\""));
  // An image that can't be loaded has width 0, so the width check also proves that the picture
  // exists and can be read.
  QCOMPARE(QImage(fixture.dataFolder() + "Period.files/trend.png").width(), 800);
  QCOMPARE(QImage(fixture.dataFolder() + "Period.files/positions.png").width(), 400);
  // No save dialog, no question: the print view's file is the program's own.
  QCOMPARE(fixture.desktop.saveDialogs, QStringList());
  QCOMPARE(fixture.desktop.questions, QStringList());
}

// 今月 by month on the page: one point in the report's chart too, not the page's automatic days.
void PeriodExportsTest::reportTrendIsGroupedAsThePageShowsIt() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  page->findChild<QComboBox*>("trendStep")->setCurrentText(QStringLiteral("月ごと"));
  Click(page, QStringLiteral("期間レポートを表示"));

  // A second history reads the same folder by itself, so the expected chart does not depend on
  // what the page has loaded.
  PracticeHistory history(fixture.dataFolder());
  history.Refresh();
  const QDate first(2026, 12, 1);
  const QDate last(2026, 12, 31);
  // The expected picture comes from the same drawing function and size that the report uses, with
  // the month step set explicitly.
  const QImage byMonth = DrawTrendChart(
      TrendOf(first, last, history.Days(first, last), TrendStep::Month), ReportTrendChartSize);
  const QImage written(fixture.dataFolder() + "Period.files/trend.png");
  // A loaded PNG may have another pixel format than a drawn image, so both are brought to one
  // format before they are compared.
  QCOMPARE(written.convertToFormat(QImage::Format_ARGB32),
           byMonth.convertToFormat(QImage::Format_ARGB32));
}

// Whatever ending is chosen, the report goes to 12月.htm: both 12月.html and 12月 lead there. The
// question therefore has to be about that final path and not about the name typed.
void PeriodExportsTest::saveReportAsksOnlyAboutTheFileItWrites_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<bool>("existing");  // the file that will be written is there before
  QTest::addColumn<bool>("answerYes");
  QTest::addColumn<bool>("written");
  // The answer is set to No here, so a needless question would show up as a report that was not
  // written.
  QTest::newRow("a new name") << "12月.html" << false << false << true;
  QTest::newRow("an existing file, replaced") << "12月" << true << true << true;
  QTest::newRow("an existing file, kept") << "12月.htm" << true << false << false;
}

void PeriodExportsTest::saveReportAsksOnlyAboutTheFileItWrites() {
  QFETCH(QString, chosen);
  QFETCH(bool, existing);
  QFETCH(bool, answerYes);
  QFETCH(bool, written);
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  const QString folder = fixture.applicationFolder();
  const QString path = folder + "12月.htm";
  // The known content lets the kept case prove that the old file was left untouched.
  if (existing) WriteWholeFile(path, "earlier");
  fixture.desktop.saveAnswer = folder + chosen;
  fixture.desktop.answerYes = answerYes;
  Click(page, QStringLiteral("期間レポートを保存…"));

  QCOMPARE(fixture.desktop.saveDialogs, QStringList{HtmlFilter + u'|' + QDir::homePath() +
                                                    "/期間レポート_2026-12-01_2026-12-31.htm"});
  // Recorded as title, bar and text; the path in it is the final one with .htm, even in the row
  // where 12月 was chosen.
  QCOMPARE(fixture.desktop.questions, existing
                                          ? QStringList{"上書き確認|ファイル " + path +
                                                        " は既に存在します。\n置き換えますか？"}
                                          : QStringList());
  QCOMPARE(Text(path).startsWith("<!DOCTYPE html>"), written);
  if (!written) QCOMPARE(ReadWholeFile(path), QByteArray("earlier"));
  // The pictures' folder takes the report's base name. After a refusal it must not appear either,
  // so the question has to come before any writing.
  QCOMPARE(QFileInfo(folder + "12月.files/trend.png").isFile(), written);
  QCOMPARE(fixture.desktop.errors, QStringList());
  QCOMPARE(fixture.desktop.openedDocuments, QStringList());

  // The dialog opens in the folder chosen last.
  fixture.desktop.saveAnswer.reset();
  // This second dialog is cancelled and serves only to show its suggestion. The folder is expected
  // to be remembered in the refused case as well.
  Click(page, QStringLiteral("期間レポートを保存…"));
  QCOMPARE(fixture.desktop.saveDialogs.last(),
           HtmlFilter + u'|' + folder + "期間レポート_2026-12-01_2026-12-31.htm");
}

void PeriodExportsTest::writeErrorsShowThePath_data() {
  QTest::addColumn<QString>("blocked");  // in the data folder: a folder, or a file without "/"
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("error");  // how it begins; DATA stands for the data folder
  QTest::newRow("view: a folder in place of the page")
      << "Period.htm/"
      << "期間レポートを表示"
      << "ファイル DATA/Period.htm を作成できません";
  // The expected text stops at the opening bracket, so whatever reason follows it is not compared.
  QTest::newRow("view: a file in place of the pictures' folder")
      << "Period.files"
      << "期間レポートを表示"
      << "フォルダ DATA/Period.files/ を作成できません（";
  // The save answer is r, which gives r.htm and r.files; a folder named trend.png inside the
  // latter blocks just the picture.
  QTest::newRow("save: a folder in place of a picture")
      << "r.files/trend.png/"
      << "期間レポートを保存…"
      << "ファイル DATA/r.files/trend.png を作成できません";
  QTest::newRow("CSV: a folder in place of the file") << "r.csv/"
                                                      << "CSVに書き出す…"
                                                      << "ファイル DATA/r.csv を作成できません";
}

// The error box names the path; nothing is opened, and nothing but the earlier files is
// left in the folder.
void PeriodExportsTest::writeErrorsShowThePath() {
  QFETCH(QString, blocked);
  QFETCH(QString, button);
  QFETCH(QString, error);
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  const QString data = fixture.dataFolder();
  // mkpath also creates the parents, so r.files/trend.png/ yields both r.files and the folder
  // inside it.
  if (blocked.endsWith(u'/'))
    QVERIFY(QDir().mkpath(data + blocked));
  else
    WriteWholeFile(data + blocked, "in the way");
  // Listed after the obstacle is placed, so the obstacle itself counts among the earlier entries.
  const QStringList before = QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  fixture.desktop.saveAnswer = data + "r";
  // Should the program ask about replacing what stands at the path, Yes lets it go on to the write
  // that has to fail.
  fixture.desktop.answerYes = true;
  if (button.startsWith(u"CSV"))
    ChooseCsvTable(page, QStringLiteral("日ごと"));
  else
    Click(page, button);

  QCOMPARE(fixture.desktop.errors.size(), 1);
  // The data folder's path ends in a slash, so replacing DATA/ turns DATA/r.csv into the full path
  // of r.csv.
  QVERIFY2(fixture.desktop.errors[0].startsWith(error.replace("DATA/", data)),
           qPrintable(fixture.desktop.errors[0]));
  QCOMPARE(fixture.desktop.openedDocuments, QStringList());
  // The pictures' folder may have been made, with whole pictures in it, before the file in
  // the way failed.
  for (const QString& entry : QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    QVERIFY2(before.contains(entry) || entry.endsWith(".files"), qPrintable(entry));
}

// Whole files are compared as bytes, so the UTF-8 byte order mark and the CRLF line ends are
// checked too. Arrows are numbered in rounds of four, which puts the fifth arrow of December 1 in
// round 2 as number 1. December 12 has no arrows and therefore no rows in this table.
void PeriodExportsTest::csvOfTheChosenTable_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("矢ごと") << "矢ごと"
                          << QByteArray(
                                 "\xEF\xBB\xBF日付,立,本目,結果,X,Y,表示\r\n"
                                 "2026-12-01,1,1,○,164,110,1\r\n2026-12-01,1,2,○,,,0\r\n"
                                 "2026-12-01,1,3,○,,,0\r\n2026-12-01,1,4,○,,,0\r\n"
                                 "2026-12-01,2,1,○,,,0\r\n2026-12-01,2,2,○,,,0\r\n"
                                 "2026-12-01,2,3,○,,,0\r\n2026-12-01,2,4,○,,,0\r\n"
                                 "2026-12-10,1,1,○,164,110,1\r\n2026-12-10,1,2,○,,,0\r\n"
                                 "2026-12-10,1,3,○,,,0\r\n2026-12-10,1,4,○,,,0\r\n");
  // Here December 12 does get a row, with an empty rate because nothing can be divided by 0
  // arrows. The 皆中 column counts full rounds of hits: 8 hits make 2, and 4 make 1.
  QTest::newRow("日ごと") << "日ごと"
                          << QByteArray(
                                 "\xEF\xBB\xBF日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n"
                                 "2026-12-01,8,8,0,0,100,2,a<b & c\r\n"
                                 "2026-12-10,4,4,0,0,100,1,\r\n"
                                 "2026-12-12,0,0,0,0,,0,休み\r\n");
}

void PeriodExportsTest::csvOfTheChosenTable() {
  QFETCH(QString, table);
  QFETCH(QByteArray, bytes);
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  // The chosen .txt ending is replaced, so the table is expected in 12月.csv.
  fixture.desktop.saveAnswer = fixture.applicationFolder() + "12月.txt";
  ChooseCsvTable(page, table);
  QCOMPARE(fixture.desktop.saveDialogs, QStringList{CsvFilter + u'|' + QDir::homePath() + u'/' +
                                                    table + "_2026-12-01_2026-12-31.csv"});
  QCOMPARE(ReadWholeFile(fixture.applicationFolder() + "12月.csv"), bytes);
  QCOMPARE(fixture.desktop.errors, QStringList());
  QCOMPARE(fixture.desktop.warnings, QStringList());
}

void PeriodExportsTest::eachKindOpensInItsLastFolderWithItsOwnName() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  const QString folder = fixture.applicationFolder() + "kyudo/";
  QVERIFY(QDir().mkdir(folder));
  // This save is carried out, which is what makes the folder the remembered one for CSV files; the
  // later dialogs are cancelled.
  fixture.desktop.saveAnswer = folder + "12月の日.csv";
  ChooseCsvTable(page, QStringLiteral("日ごと"));
  fixture.desktop.saveAnswer.reset();
  ChooseCsvTable(page, QStringLiteral("矢ごと"));
  Click(page, QStringLiteral("期間レポートを保存…"));
  // A third kind of export, started from the panel and not from the page. Its dialog is given a
  // folder but no file name.
  QTest::mouseClick(fixture.form->Panel->toHTML, Qt::LeftButton);
  const QString home = QDir::homePath();
  // The extra parentheses keep the commas inside the braces from being taken as separate macro
  // arguments.
  QCOMPARE(fixture.desktop.saveDialogs,
           (QStringList{CsvFilter + u'|' + home + "/日ごと_2026-12-01_2026-12-31.csv",
                        // the CSV's folder, and the 矢ごと table's own name
                        CsvFilter + u'|' + folder + "矢ごと_2026-12-01_2026-12-31.csv",
                        // the other kinds, in the home folder until they are saved somewhere
                        HtmlFilter + u'|' + home + "/期間レポート_2026-12-01_2026-12-31.htm",
                        HtmlFilter + u'|' + home}));
}

void PeriodExportsTest::openDayIsTakenOutAsItStands() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  fixture.form->PageControl->setCurrentIndex(0);
  // The arrow is entered on the grid's page and stays unsaved, so the table has to take this day
  // from memory.
  fixture.ClickGrid({355, 175});  // arrow 1 of today: ○
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  fixture.desktop.saveAnswer = fixture.applicationFolder() + "days.csv";
  ChooseCsvTable(page, QStringLiteral("日ごと"));
  // Today's row shows 1 of 1 arrows and a rate of 100, yet 皆中 is 0, since a single arrow does not
  // fill a round of four.
  QCOMPARE(ReadWholeFile(fixture.applicationFolder() + "days.csv"),
           QByteArray("\xEF\xBB\xBF日付,総本数,的中数,外れ数,失,的中率,皆中,コメント\r\n"
                      "2026-12-01,8,8,0,0,100,2,a<b & c\r\n"
                      "2026-12-10,4,4,0,0,100,1,\r\n"
                      "2026-12-12,0,0,0,0,,0,休み\r\n"
                      "2026-12-15,1,1,0,0,100,0,\r\n"));
  // Exporting must not write the open day's file as a side effect.
  QVERIFY(!fixture.dayExists(Today));
}

void PeriodExportsTest::unreadableDaysAreNamedAfterSaving() {
  WindowFixture fixture(Today);
  // A folder with a day file's name is listed as a day but can't be read as a file. It is made
  // before the window starts, so the first reading already meets it.
  QVERIFY(QDir(fixture.dataFolder()).mkdir("20261205.kyd"));
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  const QString message =
      QStringLiteral("次の日のファイルは読めなかったため、含めていません：\n20261205.kyd");
  fixture.desktop.saveAnswer = fixture.applicationFolder() + "days.csv";
  ChooseCsvTable(page, QStringLiteral("日ごと"));
  QVERIFY(QFileInfo(fixture.applicationFolder() + "days.csv").isFile());
  QCOMPARE(fixture.desktop.warnings, QStringList{message});
  fixture.desktop.saveAnswer = fixture.applicationFolder() + "report.htm";
  Click(page, QStringLiteral("期間レポートを保存…"));
  QVERIFY(QFileInfo(fixture.applicationFolder() + "report.htm").isFile());
  // The warning comes with each export that is carried out, and is not held back after the first
  // one.
  QCOMPARE(fixture.desktop.warnings, (QStringList{message, message}));
  // Cancelled: nothing written, nothing said.
  fixture.desktop.saveAnswer.reset();
  ChooseCsvTable(page, QStringLiteral("矢ごと"));
  QCOMPARE(fixture.desktop.warnings.size(), 2);
}

void PeriodExportsTest::nothingToTakeOutWithoutDays() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  const QStringList captions{"期間レポートを表示", "期間レポートを保存…", "CSVに書き出す…"};
  for (const QString& caption : captions) QVERIFY(Button(page, caption)->isEnabled());
  // No fixture day is earlier than November 20, so October is empty. Turning the calendar is
  // enough: the period follows the shown month, and the buttons with it.
  fixture.form->MonthCalendar->setCurrentPage(2026, 10);
  for (const QString& caption : captions) QVERIFY(!Button(page, caption)->isEnabled());
}

// Every control lies inside the page, and none covers another, also with the line that
// counts unreadable files, in each of the three views.
void PeriodExportsTest::controlsFitThePage() {
  WindowFixture fixture(Today);
  // Brings up the line about unreadable files, so the layout is tested at its fullest.
  QVERIFY(QDir(fixture.dataFolder()).mkdir("20261205.kyd"));
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  QCOMPARE(page->size(), QSize(417, 414));
  for (const QString view : {"推移", "矢所", "中心の推移"}) {
    QList<QWidget*> controls{page->findChild<PeriodChooser*>(),
                             page->findChild<QWidget*>("commentSearch"),
                             page->findChild<QWidget*>("trendStep")};
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;  // a part of another control
      controls.append(button);
      // The view changes while the controls are still being collected, so visibility may only be
      // asked for after the loop and the event processing below.
      if (button->text() == view) button->click();
    }
    for (const char* name :
         {"trend", "target", "positions", "centres", "months", "results", "summary", "rounds"})
      controls.append(page->findChild<QWidget*>(name));
    for (QLabel* label : page->findChildren<QLabel*>())
      if (label->text().startsWith(u"読めないファイル") || label->text().contains(u"ばらつき"))
        controls.append(label);
    QCoreApplication::processEvents();  // the layouts follow what was shown and hidden
    QList<QRect> placed;
    for (QWidget* control : controls) {
      // The list holds the controls of all three views, and those of the other views are hidden
      // now. The count at the end catches a control that should show but was skipped here.
      if (!control->isVisible()) continue;
      // Controls may sit in nested containers, so their corners are mapped to the page before they
      // are compared.
      const QRect rect(control->mapTo(page, QPoint(0, 0)), control->size());
      QVERIFY2(page->rect().contains(rect), qPrintable(view + control->objectName()));
      // Each rectangle is tested against the ones placed before it, which covers every pair once.
      for (const QRect& other : placed)
        QVERIFY2(!rect.intersects(other), qPrintable(view + control->objectName()));
      placed.append(rect);
    }
    // The backups button and the notice among them; the grouping of the 推移 with it alone.
    QCOMPARE(placed.size(), view == "推移" ? 15 : 16);
  }
}

QTEST_MAIN(PeriodExportsTest)
#include "test_period_exports.moc"
