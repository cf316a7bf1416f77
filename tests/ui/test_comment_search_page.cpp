#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "common/ui/window_fixture.h"
#include "ui/analysis_page.h"
#include "ui/comment_line_delegate.h"
#include "ui/day_calendar.h"
#include "ui/figure_table_view.h"

namespace {

const QDate Today(2026, 12, 15);
constexpr int AnalysisTab = 3;

// A day file of four arrows, hits of them hits, and a comment.
QByteArray DayFile(int hits, const QStringList& comment) {
  return HandMadeDay(QString(hits, u'○') + QString(4 - hits, u'×')).Comment(comment).File();
}

// Three days of practice over two years, and one of a comment alone; the 分析 page shown.
AnalysisPage* StartOnAnalysis(WindowFixture& fixture) {
  fixture.writeDay(QDate(2025, 3, 2), DayFile(1, {"弓手の角見", "ＡＢＣを確認"}));
  fixture.writeDay(QDate(2026, 11, 20), DayFile(3, {"離れ", "abc 7時に外れた"}));
  fixture.writeDay(QDate(2026, 12, 1), DayFile(4, {"胴造り"}));
  fixture.writeDay(QDate(2026, 12, 5), HandMadeDay().Comment({"雨。離れを鏡で確かめた"}).File());
  if (!fixture.Start()) return nullptr;
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  return fixture.form->findChild<AnalysisPage*>();
}

QTreeView* Results(AnalysisPage* page) { return page->findChild<QTreeView*>("commentResults"); }

// The result rows as the list shows them: date, 的中率 and line, joined by " | ".
QStringList Rows(QTreeView* results) {
  QStringList rows;
  const QAbstractItemModel* model = results->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
      cells.append(model->index(row, column).data().toString());
    rows.append(cells.join(" | "));
  }
  return rows;
}

// Replaces the search field's text key by key, as typed.
void Type(AnalysisPage* page, const QString& text) {
  auto* field = page->findChild<QLineEdit*>("commentSearch");
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, c, Qt::NoModifier);
}

// As the system delivers a double click: a click, then the second press as a double click
// and its release.
void DoubleClickRow(QTreeView* results, int row) {
  const QPoint cell = results->visualRect(results->model()->index(row, 2)).center();
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseRelease(results->viewport(), Qt::LeftButton, {}, cell);
}

// How many stretches of the row's comment line the marker colours, as the list draws it.
int MarkedStretches(QTreeView* results, int row) {
  const QRect cell = results->visualRect(results->model()->index(row, 2));
  const QImage drawn = results->viewport()->grab(cell).toImage();
  int stretches = 0;
  bool inStretch = false;
  for (int x = 0; x < drawn.width(); ++x) {
    bool marked = false;
    for (int y = 0; y < drawn.height(); ++y)
      marked |= drawn.pixelColor(x, y) == CommentLineDelegate::Marker;
    stretches += marked && !inStretch;
    inStretch = marked;
  }
  return stretches;
}

}  // namespace

class CommentSearchPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void resultsFollowEachKeystroke();
  void theTextIsMarkedWhereItStands_data();
  void theTextIsMarkedWhereItStands();
  void doubleClickOpensTheDayOnItsCommentPage();
  void modifiedDayIsWrittenFirst();
};

void CommentSearchPageTest::resultsFollowEachKeystroke() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  QTreeView* results = Results(page);
  auto* figures = page->findChild<FigureTableView*>("results");
  QVERIFY(!results->isVisible());
  QVERIFY(figures->isVisible());

  // The whole record, newest first, whatever the period chosen; full-width letters and
  // either case match.
  Type(page, "a");
  QVERIFY(results->isVisible());
  QVERIFY(!figures->isVisible());
  QCOMPARE(Rows(results), (QStringList{"2026/11/20 | 75％ | abc 7時に外れた",
                                       "2025/03/02 | 25％ | ＡＢＣを確認"}));
  Type(page, "ab");
  QCOMPARE(Rows(results).size(), 2);
  Type(page, "角");
  QCOMPARE(Rows(results), QStringList{"2025/03/02 | 25％ | 弓手の角見"});
  // A day without arrows has no rate.
  Type(page, "離れ");
  QCOMPARE(Rows(results),
           (QStringList{"2026/12/05 | — | 雨。離れを鏡で確かめた", "2026/11/20 | 75％ | 離れ"}));
  Type(page, "<b>押手");
  QCOMPARE(Rows(results), QStringList());
  bool said = false;
  for (QLabel* label : page->findChildren<QLabel*>())
    said |= label->isVisible() && label->text() == "「<b>押手」を含むコメントはありません";
  QVERIFY(said);

  // An empty field: the figures again, no list.
  Type(page, "");
  QVERIFY(!results->isVisible());
  QVERIFY(figures->isVisible());
}

void CommentSearchPageTest::theTextIsMarkedWhereItStands_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("lines");  // of the one row found
  QTest::addColumn<int>("marked");     // stretches of it marked, as drawn

  QTest::newRow("hiragana: the katakana of both widths marked")
      << "ゆがけ"
      << "ﾕｶﾞｹの紐を締め直し、ユガケの具合を見た" << 2;
  const QString longLine = QStringLiteral("射形を鏡で見直した。").repeated(6) + "弦音が冴えた";
  QTest::newRow("at the end of a long line: shown around it") << "弦音" << longLine << 1;
  QTest::newRow("across two lines: both shown") << "ので手の"
                                                << "矢が前に集まったので\n手の内を直した" << 1;
}

void CommentSearchPageTest::theTextIsMarkedWhereItStands() {
  QFETCH(QString, typed);
  QFETCH(QString, lines);
  QFETCH(int, marked);
  WindowFixture fixture(Today);
  fixture.writeDay(QDate(2026, 12, 10), DayFile(2, {"ﾕｶﾞｹの紐を締め直し、ユガケの具合を見た"}));
  fixture.writeDay(
      QDate(2026, 12, 11),
      DayFile(3, {QStringLiteral("射形を鏡で見直した。").repeated(6) + "弦音が冴えた"}));
  fixture.writeDay(QDate(2026, 12, 12), DayFile(1, {"矢が前に集まったので", "手の内を直した"}));
  QVERIFY(fixture.Start());
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  auto* page = fixture.form->findChild<AnalysisPage*>();
  Type(page, typed);
  QTreeView* results = Results(page);
  QCOMPARE(results->model()->rowCount(), 1);
  const QModelIndex line = results->model()->index(0, 2);
  QCOMPARE(line.data().toString(), lines);
  QCOMPARE(line.data(Qt::ToolTipRole).toString(), lines);
  QCOMPARE(MarkedStretches(results, 0), marked);
}

void CommentSearchPageTest::doubleClickOpensTheDayOnItsCommentPage() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  Type(page, "ａｂｃ");
  DoubleClickRow(Results(page), 1);

  QCOMPARE(fixture.form->openDay().record().CurrentDate, QDate(2025, 3, 2));
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), QDate(2025, 3, 2));
  QCOMPARE(fixture.form->MonthCalendar->yearShown(), 2025);
  QCOMPARE(fixture.form->MonthCalendar->monthShown(), 3);
  QCOMPARE(fixture.form->PageControl->currentWidget(), fixture.form->TabSheet3);
  QCOMPARE(fixture.form->TabSheet3->Memo->toPlainText(),
           QStringLiteral("弓手の角見\nＡＢＣを確認\n"));
  QCOMPARE(fixture.form->openDay().record().Hit[0], arHit);
  QVERIFY(fixture.form->Panel->Erase->isEnabled());
  QCOMPARE(fixture.desktop.errors, QStringList());
}

// As on a calendar click: the open day's entries are written before the other day opens;
// when they cannot be, the open day stays, and so does the page.
void CommentSearchPageTest::modifiedDayIsWrittenFirst() {
  WindowFixture fixture(Today);
  AnalysisPage* page = StartOnAnalysis(fixture);
  QVERIFY(page != nullptr);
  fixture.form->PageControl->setCurrentIndex(0);
  fixture.ClickGrid({355, 175});  // arrow 1 of today: ○
  QVERIFY(fixture.form->openDay().record().DayModified);
  QVERIFY(!fixture.dayExists(Today));
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  Type(page, "胴");
  DoubleClickRow(Results(page), 0);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, QDate(2026, 12, 1));
  QVERIFY(fixture.readDay(Today).contains("[Hit]\r\n0=1\r\n"));
  QCOMPARE(fixture.form->PageControl->currentWidget(), fixture.form->TabSheet3);

  // A day that cannot be written: the error, and nothing else happens.
  fixture.form->TabSheet3->Memo->setPlainText("書けない日");
  QVERIFY(fixture.form->openDay().record().DayModified);
  QFile::remove(fixture.dayPath(QDate(2026, 12, 1)));
  QVERIFY(QDir().mkpath(fixture.dayPath(QDate(2026, 12, 1))));
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  Type(page, "7時");
  DoubleClickRow(Results(page), 0);
  QCOMPARE(fixture.desktop.errors.size(), 1);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, QDate(2026, 12, 1));
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), QDate(2026, 12, 1));
  QCOMPARE(fixture.form->PageControl->currentIndex(), AnalysisTab);
}

QTEST_MAIN(CommentSearchPageTest)
#include "test_comment_search_page.moc"
