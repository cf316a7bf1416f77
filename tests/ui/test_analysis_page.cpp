/*
 * Tests the window's fourth tab, 分析, from the outside. Day files are written into a
 * WindowFixture's folder, the window is started, the tab is brought up with ShowAnalysis, and the
 * labels, tables and pictures it shows are read back. Expected values are counted by hand from the
 * arrows entered, or drawn anew from the same folder through FolderDays. The page does not exist
 * until its tab is first shown, so ShowAnalysis has to come after Start, and tests take their page
 * pointer from it.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>

#include "common/drawing/pixel_count.h"
#include "common/ui/window_fixture.h"
#include "drawing/positions_picture.h"
#include "drawing/target_picture.h"
#include "practice/monthly_positions.h"
#include "practice/practice_history.h"
#include "report/trend_chart.h"
#include "ui/analysis_page.h"
#include "ui/day_calendar.h"
#include "ui/figure_table_view.h"
#include "ui/period_chooser.h"
#include "ui/picture_view.h"

namespace {

// Fixed, because the expected periods are worked out from it: 今月 is December 2026, and 直近30日 runs
// from 2026/11/16, 15 days of November and 15 of December.
const QDate Today(2026, 12, 15);
constexpr int AnalysisTab = 3;

// A day file of arrows that all hit, the first of them shown at the target's centre.
QByteArray HitsDay(int arrows) {
  // Only arrow 0 gets a position, so a day adds all its arrows to the results but just one to the
  // positions.
  return HandMadeDay(QString(arrows, u'○')).Shot(0, {164, 160}).File();
}

// Switching to the tab builds the page the first time and makes it look at the data folder again
// on later showings.
AnalysisPage* ShowAnalysis(WindowFixture& fixture) {
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  return fixture.form->findChild<AnalysisPage*>();
}

// A row of one of the page's tables, as it shows it.
QStringList Row(AnalysisPage* page, const char* table, int row) {
  auto* view = page->findChild<FigureTableView*>(QLatin1String(table));
  QStringList cells;
  for (int column = 0; column < view->columnCount(); ++column)
    cells.append(view->item(row, column)->text());
  return cells;
}

// The 本数 of the whole period.
QString Arrows(AnalysisPage* page) { return Row(page, "results", 0).value(1); }

// isVisible is false for a label on a hidden parent too, so text that merely exists in a view not
// being shown is not found. A part of the text is enough.
QLabel* VisibleLabel(AnalysisPage* page, const QString& text) {
  for (QLabel* label : page->findChildren<QLabel*>())
    if (label->isVisible() && label->text().contains(text)) return label;
  return nullptr;
}

QImage PictureOf(AnalysisPage* page, const char* name) {
  return page->findChild<QLabel*>(QLatin1String(name))->pixmap().toImage();
}

QImage Look(QWidget* page) { return page->grab().toImage(); }

QToolButton* ViewButton(AnalysisPage* page, const QString& caption) {
  for (QToolButton* button : page->findChildren<QToolButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

// Chooses a period by the start of its name.
void ChoosePeriod(AnalysisPage* page, const QString& choice) {
  // The search starts inside the PeriodChooser because the page has another combo box, trendStep,
  // which must not be picked by mistake.
  auto* choices = page->findChild<PeriodChooser*>()->findChild<QComboBox*>();
  // The start is matched because an entry can carry more than its name, as in 今月（2026年12月）. An
  // unknown name gives index -1, which leaves nothing chosen.
  choices->setCurrentIndex(choices->findText(choice, Qt::MatchStartsWith));
}

// The recorded days of the data folder from first to last, read as the page reads them.
struct FolderDays {
  explicit FolderDays(const QString& folder) : history(folder) { history.Refresh(); }
  // The span does not own its days, so the tests keep the FolderDays in a variable for as long as
  // they draw from it.
  std::span<const RecordedDay> Days(const Period& period) const {
    return history.Days(period.first, period.last);
  }
  PracticeHistory history;
};

}  // namespace

Q_DECLARE_METATYPE(TrendStep)

class AnalysisPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void builtWhenFirstShown();
  void threePagesUnchanged();
  void emptyStateSaysWhatToDo_data();
  void emptyStateSaysWhatToDo();
  void picturesOfThePeriod();
  void trendGroupedAsChosen_data();
  void trendGroupedAsChosen();
  void centresMonthByMonth();
  void unreadableFilesAreCounted();
  void periodChoicesChangeTheFigures_data();
  void periodChoicesChangeTheFigures();
  void dayCycleKeepsTheFiguresCurrentWithoutRescan();
  void openDayCountsBeforeItIsWritten();
  void unmodifiedOpenDayIsWhatItsFileHolds();
};

void AnalysisPageTest::builtWhenFirstShown() {
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  QTabWidget* pages = fixture.form->PageControl;
  QCOMPARE(pages->count(), 4);
  QCOMPARE(pages->tabText(AnalysisTab), QStringLiteral("分析"));
  QVERIFY(fixture.form->findChild<AnalysisPage*>() == nullptr);
  AnalysisPage* page = ShowAnalysis(fixture);
  QVERIFY(page != nullptr);
  QVERIFY(page->isVisible());
  QCOMPARE(pages->widget(AnalysisTab)->size(), QSize(417, 414));
  QCOMPARE(page->size(), QSize(417, 414));
}

void AnalysisPageTest::threePagesUnchanged() {
  // Each page as it looks before the fourth is built, and after it was shown.
  WindowFixture fixture(Today);
  fixture.writeDay(Today, HitsDay(4));
  QVERIFY(fixture.Start());
  QTabWidget* pages = fixture.form->PageControl;
  QList<QImage> before;
  for (int i = 0; i < 3; ++i) {
    pages->setCurrentIndex(i);
    QCOMPARE(
        QRect(pages->widget(i)->mapTo(fixture.form.get(), QPoint(0, 0)), pages->widget(i)->size()),
        QRect(196, 31, 417, 414));
    before.append(Look(pages->widget(i)));
  }
  QVERIFY(ShowAnalysis(fixture) != nullptr);
  // The same pages again, now that the fourth exists: a single differing pixel fails.
  for (int i = 0; i < 3; ++i) {
    pages->setCurrentIndex(i);
    QCOMPARE(Look(pages->widget(i)), before[i]);
  }
}

void AnalysisPageTest::emptyStateSaysWhatToDo_data() {
  QTest::addColumn<bool>("recordedBefore");
  QTest::addColumn<QString>("hint");
  // Two causes of an empty page, told apart by the advice: with nothing recorded at all it asks
  // for arrows, with records elsewhere it asks for another period.
  QTest::newRow("an empty record") << false << QStringLiteral("矢の結果を入力すると");
  QTest::newRow("nothing this month") << true << QStringLiteral("期間を選び直して");
}

void AnalysisPageTest::emptyStateSaysWhatToDo() {
  QFETCH(bool, recordedBefore);
  QFETCH(QString, hint);
  WindowFixture fixture(Today);
  // June 2025 lies outside 今月, the period the page opens with, so there is a record but none to
  // show.
  if (recordedBefore) fixture.writeDay(QDate(2025, 6, 1), HitsDay(4));
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  QVERIFY(VisibleLabel(page, QStringLiteral("記録がありません")) != nullptr);
  QVERIFY(VisibleLabel(page, hint) != nullptr);
  QVERIFY(!page->findChild<QLabel*>("trend")->isVisible());
  QVERIFY(!page->findChild<FigureTableView*>("results")->isVisible());
}

void AnalysisPageTest::picturesOfThePeriod() {
  WindowFixture fixture(Today);
  fixture.writeDay(QDate(2026, 12, 1), HitsDay(8));
  fixture.writeDay(QDate(2026, 12, 10), HitsDay(4));
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  QVERIFY(VisibleLabel(page, QStringLiteral("記録がありません")) == nullptr);

  // The 推移 first: the chart, with its line.
  QLabel* trend = page->findChild<QLabel*>("trend");
  QVERIFY(trend->isVisible());
  QCOMPARE(trend->size(), QSize(405, 164));
  QVERIFY(PixelsOf(PictureOf(page, "trend"), RateLineColour) > 20);

  // The 矢所 at a click: the target with the positions, and their table.
  QTest::mouseClick(ViewButton(page, QStringLiteral("矢所")), Qt::LeftButton);
  QVERIFY(!trend->isVisible());
  QLabel* target = page->findChild<QLabel*>("target");
  QVERIFY(target->isVisible());
  const QImage picture = PictureOf(page, "target");
  QCOMPARE(picture.size(), QSize(164, 164));
  QVERIFY(picture != DrawTargetPicture(164));
  // Of the 12 arrows only the first of each day has a position, hence 2. Both lie at the centre,
  // (164, 160), so the distances are zero.
  QCOMPARE(Row(page, "positions", 0), (QStringList{"全体", "2", "0.0cm", "0.0cm"}));
}

void AnalysisPageTest::trendGroupedAsChosen_data() {
  QTest::addColumn<QStringList>("periods");  // chosen in turn, the figures of the last shown
  QTest::addColumn<int>("grouping");         // 0 自動, 1 日ごと, 2 週ごと, 3 月ごと
  QTest::addColumn<QString>("automatic");    // as the list names 自動
  QTest::addColumn<TrendStep>("step");       // of the chart shown

  QTest::newRow("a month: by day")
      << QStringList{"今月"} << 0 << "自動（日ごと）" << TrendStep::Day;
  QTest::newRow("a year and a half: by month")
      << QStringList{"全期間"} << 0 << "自動（月ごと）" << TrendStep::Month;
  QTest::newRow("a year and a half, by week as chosen")
      << QStringList{"全期間"} << 2 << "自動（月ごと）" << TrendStep::Week;
  QTest::newRow("the choice holds for the next period")
      << QStringList{"全期間", "今年"} << 3 << "自動（月ごと）" << TrendStep::Month;
  // The list still says what 自動 would do, by day for a month, while the chart goes by week as
  // chosen.
  QTest::newRow("a month by week, as chosen")
      << QStringList{"全期間", "今月"} << 2 << "自動（日ごと）" << TrendStep::Week;
}

// The 推移 of the period shown, grouped as chosen beside the view buttons: the chart is the
// one the report's code draws of the period by that grouping.
void AnalysisPageTest::trendGroupedAsChosen() {
  QFETCH(QStringList, periods);
  QFETCH(int, grouping);
  QFETCH(QString, automatic);
  QFETCH(TrendStep, step);
  WindowFixture fixture(Today);
  fixture.writeDay(QDate(2025, 6, 1), HitsDay(4));
  fixture.writeDay(QDate(2026, 11, 20), HitsDay(12));
  fixture.writeDay(QDate(2026, 12, 1), HandMadeDay("○×○×").File());
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  auto* steps = page->findChild<QComboBox*>("trendStep");
  QVERIFY(steps->isVisible());
  // The first period is chosen before the grouping and any other after it, so the rows with two
  // periods show whether the grouping is kept. takeFirst shortens the list, so for a single period
  // the loop below does nothing.
  ChoosePeriod(page, periods.takeFirst());
  steps->setCurrentIndex(grouping);
  for (const QString& period : periods) ChoosePeriod(page, period);

  QCOMPARE(steps->itemText(0), automatic);
  const Period period = page->period();
  const FolderDays days(fixture.dataFolder());
  QCOMPARE(
      PictureOf(page, "trend"),
      DrawTrendChart(TrendOf(period.first, period.last, days.Days(period), step), QSize(405, 164)));
  // The grouping is the 推移's alone.
  QTest::mouseClick(ViewButton(page, QStringLiteral("矢所")), Qt::LeftButton);
  QVERIFY(!steps->isVisible());
}

// Where the group went, month by month: the trail of the period's month centres, and the
// first and latest months beside it.
void AnalysisPageTest::centresMonthByMonth() {
  WindowFixture fixture(Today);
  fixture.writeDay(QDate(2026, 10, 5), HandMadeDay("○").Shot(0, {94, 90}).File());
  fixture.writeDay(QDate(2026, 11, 5), HandMadeDay("○").Shot(0, {234, 90}).File());
  fixture.writeDay(QDate(2026, 12, 5), HandMadeDay("○").Shot(0, {174, 160}).File());
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  ChoosePeriod(page, QStringLiteral("今年"));
  QTest::mouseClick(ViewButton(page, QStringLiteral("中心の推移")), Qt::LeftButton);
  QVERIFY(page->findChild<QLabel*>("centres")->isVisible());
  const FolderDays days(fixture.dataFolder());
  QCOMPARE(PictureOf(page, "centres"),
           DrawCentresPicture(PositionsByMonth(days.Days(page->period())), 164));
  // From the centre (164, 160), (94, 90) is 70 left and 70 up: 99 pixels, which at 0.18cm a pixel
  // is 17.8cm. That direction is half past ten, shown as 11時. December's 10 pixels to the right
  // are 1.8cm at 3時.
  QCOMPARE(Row(page, "months", 0), (QStringList{"2026/10", "1", "11時 17.8cm", "0.0cm"}));
  QCOMPARE(Row(page, "months", 1), (QStringList{"2026/12", "1", "3時 1.8cm", "0.0cm"}));
  // November is part of the trail drawn but gets no row.
  QCOMPARE(page->findChild<FigureTableView*>("months")->rowCount(), 2);
}

void AnalysisPageTest::unreadableFilesAreCounted() {
  WindowFixture fixture(Today);
  fixture.writeDay(QDate(2026, 12, 1), HitsDay(8));
  // A directory with a day file's name: it looks like a recorded day but cannot be read as one.
  QDir(fixture.dataFolder()).mkdir(QStringLiteral("20261202.kyd"));
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  QVERIFY(VisibleLabel(page, QStringLiteral("読めないファイル：1件")) != nullptr);
  QCOMPARE(Arrows(page), QStringLiteral("8"));
}

void AnalysisPageTest::periodChoicesChangeTheFigures_data() {
  QTest::addColumn<QString>("choice");
  // Despite its name, this runs after the period has been chosen and before the figures are read.
  QTest::addColumn<std::function<void(WindowFixture&)>>("before");
  QTest::addColumn<QString>("arrows");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  // Test data has to match its column's type exactly, so lambdas are wrapped in std::function
  // before they go into a row.
  const std::function<void(WindowFixture&)> nothing = [](WindowFixture&) {};
  QTest::newRow("今月") << "今月（2026年12月）" << nothing << "36"
                        << "2026/12/01"
                        << "2026/12/31";
  QTest::newRow("今月 follows the calendar and names its month")
      << "今月（2026年11月）" << std::function([](WindowFixture& fixture) {
           fixture.form->MonthCalendar->setCurrentPage(2026, 11);
         })
      << "12"
      << "2026/11/01"
      << "2026/11/30";
  QTest::newRow("直近30日") << "直近30日" << nothing << "48"
                            << "2026/11/16"
                            << "2026/12/15";
  QTest::newRow("今年") << "今年" << nothing << "56"
                        << "2026/01/01"
                        << "2026/12/15";
  QTest::newRow("全期間") << "全期間" << nothing << "60"
                          << "2025/06/01"
                          << "2026/12/15";
  // The end goes in before the start. If the boxes still hold the dates of 今月, the end,
  // 2026/11/30, is for a moment earlier than the start, 2026/12/01, and the page has to come
  // through that.
  QTest::newRow("期間指定") << "期間指定" << std::function([](WindowFixture& fixture) {
    fixture.form->findChild<QDateEdit*>("to")->setDate(QDate(2026, 11, 30));
    fixture.form->findChild<QDateEdit*>("from")->setDate(QDate(2026, 1, 1));
  }) << "20"
                            << "2026/01/01"
                            << "2026/11/30";
  // A click in a date and its digits, the year, month and day in turn, as an archer types.
  QTest::newRow("期間指定, typed") << "期間指定" << std::function([](WindowFixture& fixture) {
    for (const auto& [name, digits] :
         {std::pair("to", "20261130"), std::pair("from", "20260101")}) {
      auto* box = fixture.form->findChild<QDateEdit*>(name);
      // The point is at the left end of the box, in the year, so the eight digits fill year, month
      // and day as each full section hands on to the next.
      QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 8));
      QTest::keyClicks(box, digits);
    }
  }) << "20"
                                   << "2026/01/01"
                                   << "2026/11/30";
}

void AnalysisPageTest::periodChoicesChangeTheFigures() {
  QFETCH(QString, choice);
  QFETCH(std::function<void(WindowFixture&)>, before);
  QFETCH(QString, arrows);
  QFETCH(QString, from);
  QFETCH(QString, to);
  WindowFixture fixture(Today);
  // The counts give each period a sum of its own: 16 + 20 = 36 for 今月, 12 more for 直近30日 (48), 8
  // more for 今年 (56), 4 more for 全期間 (60), and 8 + 12 = 20 for the chosen dates. A day wrongly
  // left out or added therefore shows.
  fixture.writeDay(QDate(2025, 6, 1), HitsDay(4));
  fixture.writeDay(QDate(2026, 1, 10), HitsDay(8));
  fixture.writeDay(QDate(2026, 11, 20), HitsDay(12));
  fixture.writeDay(QDate(2026, 12, 1), HitsDay(16));
  fixture.writeDay(Today, HitsDay(20));
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  QCOMPARE(Arrows(page), QStringLiteral("36"));  // 今月 to begin with

  auto* choices = page->findChild<PeriodChooser*>()->findChild<QComboBox*>();
  // The full name may not be in the list yet: 今月（2026年11月） appears only once the row's step has
  // turned the calendar. The part before （ is enough to find the entry.
  choices->setCurrentIndex(choices->findText(choice.section(u'（', 0, 0), Qt::MatchStartsWith));
  before(fixture);
  QCOMPARE(choices->currentText(), choice);
  QCOMPARE(Arrows(page), arrows);
  QCOMPARE(page->findChild<QDateEdit*>("from")->text(), from);
  QCOMPARE(page->findChild<QDateEdit*>("to")->text(), to);
  QCOMPARE(page->findChild<QDateEdit*>("from")->isEnabled(), choice == QStringLiteral("期間指定"));
}

void AnalysisPageTest::dayCycleKeepsTheFiguresCurrentWithoutRescan() {
  const QDate other(2026, 12, 1);
  WindowFixture fixture(Today);
  fixture.writeDay(other, HitsDay(4));
  fixture.StartWithFocusedGrid();
  fixture.PressKeys("1 1 2");  // today: ○○×, not yet written, and counted
  AnalysisPage* page = ShowAnalysis(fixture);
  QCOMPARE(Arrows(page), QStringLiteral("7"));

  // Another program changes a day behind the window's back; the page does not look at
  // the folder again until it is next shown...
  fixture.writeDay(other, HitsDay(10));
  // ...but takes what the day cycle writes and erases at once.
  fixture.ClickDate(other);
  // 4 + 3 arrows and 4 + 2 hits: the page still holds the day's old 4, though its file now has 10.
  // 6 of 7 is 85.7％, and the fraction is cut off, not rounded.
  QCOMPARE(Row(page, "results", 0), (QStringList{"全体", "7", "6", "85％"}));
  fixture.desktop.answerYes = true;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QCOMPARE(Row(page, "results", 0), (QStringList{"全体", "3", "2", "66％"}));

  fixture.writeDay(QDate(2026, 12, 2), HitsDay(10));
  // Leaving the tab and returning counts as showing the page again, which makes it read the
  // folder: 3 + 10 arrows.
  fixture.form->PageControl->setCurrentIndex(0);
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  QCOMPARE(Arrows(page), QStringLiteral("13"));
}

// What the archer entered today counts on the page at once, though only a day switch or
// closing writes the day.
void AnalysisPageTest::openDayCountsBeforeItIsWritten() {
  WindowFixture fixture(Today);
  fixture.StartWithFocusedGrid();
  // Hidden entries and directories are listed too, so a temporary file left in the folder would
  // also be noticed.
  const auto dataFiles = [&fixture] {
    return QDir(fixture.dataFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  };
  const QStringList filesAtStart = dataFiles();
  fixture.PressKeys("1 1 2");  // ○○×
  // QTest::keyClicks handles Latin-1 text, so each Japanese character is sent as a key event that
  // carries it as text.
  for (const QChar c : QStringLiteral("胴造りを直す"))
    QTest::sendKeyEvent(QTest::Click, fixture.form->TabSheet3->Memo, Qt::Key_unknown, c,
                        Qt::NoModifier);
  AnalysisPage* page = ShowAnalysis(fixture);
  const QStringList today{"全体", "3", "2", "66％"};
  QCOMPARE(Row(page, "results", 0), today);
  QCOMPARE(fixture.form->MonthCalendar->dateTextFormat(Today).toolTip(),
           QStringLiteral("3本中 2中（66％）"));
  QCOMPARE(dataFiles(), filesAtStart);

  auto* search = page->findChild<QLineEdit*>("commentSearch");
  for (const QChar c : QStringLiteral("胴造り"))
    QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, c, Qt::NoModifier);
  const QAbstractItemModel* found = page->findChild<QTreeView*>("commentResults")->model();
  // The search finds the comment typed a moment ago, although no file holds it yet. Column 0 is
  // the date and column 2 the comment.
  QCOMPARE(found->rowCount(), 1);
  QCOMPARE(found->index(0, 0).data().toString(), QStringLiteral("2026/12/15"));
  QCOMPARE(found->index(0, 2).data().toString(), QStringLiteral("胴造りを直す"));
  search->clear();
  QCOMPARE(dataFiles(), filesAtStart);

  // The day switch writes the day as it always did; the figures stay.
  fixture.ClickDate(QDate(2026, 12, 1));
  QCOMPARE(fixture.readDay(Today), HandMadeDay("○○×").Comment({"胴造りを直す"}).File());
  QStringList filesAfter = filesAtStart;
  filesAfter.append(QStringLiteral("20261215.kyd"));
  filesAfter.sort();
  QCOMPARE(dataFiles(), filesAfter);
  QCOMPARE(Row(page, "results", 0), today);
}

void AnalysisPageTest::unmodifiedOpenDayIsWhatItsFileHolds() {
  WindowFixture fixture(Today);
  fixture.writeDay(Today, HitsDay(4));
  QVERIFY(fixture.Start());
  AnalysisPage* page = ShowAnalysis(fixture);
  QCOMPARE(Arrows(page), QStringLiteral("4"));
  // Another program changes the open day's file; the window has changed nothing of it.
  fixture.writeDay(Today, HitsDay(12));
  // A modified open day counts as it stands in the window, but this one is unmodified, so when the
  // page is shown again the file is read and its 12 replace the 4.
  fixture.form->PageControl->setCurrentIndex(0);
  fixture.form->PageControl->setCurrentIndex(AnalysisTab);
  QCOMPARE(Arrows(page), QStringLiteral("12"));
}

QTEST_MAIN(AnalysisPageTest)
#include "test_analysis_page.moc"
