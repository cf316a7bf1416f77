#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "common/files.h"
#include "common/ui/window_fixture.h"
#include "drawing/fonts.h"
#include "ui/day_calendar.h"
#include "ui/midnight_timer.h"
#include "ui/picture_view.h"

namespace {

const QDate Today(2026, 12, 31);
const QColor TodayFrame(204, 0, 0);

QTableView* CalendarView(DayCalendar* calendar) {
  return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

template <typename Child>
Child* Part(DayCalendar* calendar, const char* name) {
  return calendar->findChild<Child*>(QLatin1String(name));
}

// One notch of the mouse wheel over the dates: up (away from the user) is positive.
void TurnWheel(DayCalendar* calendar, int notches) {
  QWidget* dates = CalendarView(calendar)->viewport();
  const QPointF at = QPointF(dates->rect().center());
  QWheelEvent wheel(at, dates->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(dates, &wheel);
}

// The cell of a date of the page shown, in the calendar's coordinates.
QRect CellOf(DayCalendar* calendar, QDate date) {
  const QDate selected = calendar->selectedDate();
  calendar->setSelectedDate(date);
  QTableView* view = CalendarView(calendar);
  const QRect cell = view->visualRect(view->currentIndex());
  calendar->setSelectedDate(selected);
  return cell.translated(view->viewport()->mapTo(calendar, QPoint(0, 0)));
}

// Whether the cell's outermost ring of pixels is all frame.
bool Framed(const QImage& calendar, QRect cell) {
  for (int x = cell.left(); x <= cell.right(); ++x)
    if (calendar.pixelColor(x, cell.top()) != TodayFrame ||
        calendar.pixelColor(x, cell.bottom()) != TodayFrame)
      return false;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    if (calendar.pixelColor(cell.left(), y) != TodayFrame ||
        calendar.pixelColor(cell.right(), y) != TodayFrame)
      return false;
  return true;
}

// The frame's pixels outside the cell.
int FramePixelsOutside(const QImage& calendar, QRect cell) {
  int count = 0;
  for (int y = 0; y < calendar.height(); ++y)
    for (int x = 0; x < calendar.width(); ++x)
      if (!cell.contains(x, y) && calendar.pixelColor(x, y) == TodayFrame) ++count;
  return count;
}

QImage Look(DayCalendar* calendar) { return calendar->grab().toImage(); }

// What the calendar's model tells the date's cell: its tooltip, its font.
QVariant CellData(DayCalendar* calendar, QDate date, int role) {
  const QDate selected = calendar->selectedDate();
  calendar->setSelectedDate(date);
  QTableView* view = CalendarView(calendar);
  const QVariant data = view->model()->data(view->currentIndex(), role);
  calendar->setSelectedDate(selected);
  return data;
}

QString ToolTip(DayCalendar* calendar, QDate date) {
  return CellData(calendar, date, Qt::ToolTipRole).toString();
}

// The colour a date's cell shows beside its number.
QColor Shade(DayCalendar* calendar, QDate date) {
  const QRect cell = CellOf(calendar, date);
  return Look(calendar).pixelColor(cell.left() + 3, cell.top() + 3);
}

// Edits today, so that a switch shows itself by writing its file.
void EditToday(WindowFixture& fixture) {
  QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("x"));
  QVERIFY(fixture.form->openDay().record().DayModified);
}

}  // namespace

class DayCalendarTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void navigationBarSwitchesTheDay_data();
  void navigationBarSwitchesTheDay();
  void wheelTurnsThePageOnly_data();
  void wheelTurnsThePageOnly();
  void todayIsFramedWhateverItsCellShows_data();
  void todayIsFramedWhateverItsCellShows();
  void frameMovesToTheNewDayAlone();
  void midnightTimerWakesWhenTheClockPassesMidnight();
  void recordedDaysShadedByRate();
  void shadedByTheArchersOwnRange_data();
  void shadedByTheArchersOwnRange();
  void marksFollowSaveEraseAndPage_data();
  void marksFollowSaveEraseAndPage();
  void datesLookAsInQtsOwnCalendar_data();
  void datesLookAsInQtsOwnCalendar();
};

void DayCalendarTest::navigationBarSwitchesTheDay_data() {
  QTest::addColumn<std::function<void(DayCalendar*)>>("use");
  QTest::addColumn<QDate>("switchedTo");
  QTest::newRow("previous month button") << std::function([](DayCalendar* calendar) {
    QTest::mouseClick(Part<QToolButton>(calendar, "qt_calendar_prevmonth"), Qt::LeftButton);
  }) << QDate(2026, 11, 30);
  QTest::newRow("next month button") << std::function([](DayCalendar* calendar) {
    QTest::mouseClick(Part<QToolButton>(calendar, "qt_calendar_nextmonth"), Qt::LeftButton);
  }) << QDate(2027, 1, 31);
  QTest::newRow("month menu") << std::function([](DayCalendar* calendar) {
    Part<QToolButton>(calendar, "qt_calendar_monthbutton")->menu()->actions().at(1)->trigger();
  }) << QDate(2026, 2, 28);
  QTest::newRow("year box") << std::function([](DayCalendar* calendar) {
    QTest::mouseClick(Part<QToolButton>(calendar, "qt_calendar_yearbutton"), Qt::LeftButton);
    auto* year = Part<QSpinBox>(calendar, "qt_calendar_yearedit");
    year->setValue(2024);
    QTest::keyClick(year, Qt::Key_Return);
  }) << QDate(2024, 12, 31);
}

void DayCalendarTest::navigationBarSwitchesTheDay() {
  QFETCH(std::function<void(DayCalendar*)>, use);
  QFETCH(QDate, switchedTo);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  EditToday(fixture);
  use(fixture.form->MonthCalendar);
  QCOMPARE(fixture.form->MonthCalendar->selectedDate(), switchedTo);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, switchedTo);
  QVERIFY(fixture.dayExists(Today));
  QCOMPARE(fixture.form->MonthCalendar->findChild<QToolButton*>("qt_calendar_yearbutton")->text(),
           QString::number(switchedTo.year()) + QStringLiteral("年"));
}

void DayCalendarTest::wheelTurnsThePageOnly_data() {
  QTest::addColumn<int>("notches");
  QTest::addColumn<int>("monthShown");
  QTest::newRow("up: the month before") << 1 << 11;
  QTest::newRow("down: the month after") << -1 << 1;
  QTest::newRow("three down") << -3 << 3;
}

void DayCalendarTest::wheelTurnsThePageOnly() {
  QFETCH(int, notches);
  QFETCH(int, monthShown);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  EditToday(fixture);
  DayCalendar* calendar = fixture.form->MonthCalendar;
  TurnWheel(calendar, notches);
  QCOMPARE(calendar->monthShown(), monthShown);
  QCOMPARE(calendar->selectedDate(), Today);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, Today);
  QVERIFY(fixture.form->openDay().record().DayModified);
  QVERIFY(!fixture.dayExists(Today));

  // A click on a date of the turned page switches to it.
  const QDate clicked(calendar->yearShown(), monthShown, 10);
  fixture.ClickDate(clicked);
  QCOMPARE(fixture.form->openDay().record().CurrentDate, clicked);
  QVERIFY(fixture.dayExists(Today));
}

void DayCalendarTest::todayIsFramedWhateverItsCellShows_data() {
  QTest::addColumn<QDate>("selected");
  QTest::addColumn<QColor>("background");  // given to today's date; invalid for none
  QTest::newRow("today selected") << Today << QColor();
  QTest::newRow("another date selected") << QDate(2026, 12, 10) << QColor();
  QTest::newRow("a shaded today") << QDate(2026, 12, 10) << QColor(120, 200, 120);
  QTest::newRow("a shaded today selected") << Today << QColor(120, 200, 120);
}

void DayCalendarTest::todayIsFramedWhateverItsCellShows() {
  QFETCH(QDate, selected);
  QFETCH(QColor, background);
  WindowFixture fixture(Today);
  QVERIFY(fixture.Start());
  DayCalendar* calendar = fixture.form->MonthCalendar;
  fixture.ClickDate(selected);
  QCOMPARE(calendar->selectedDate(), selected);
  if (background.isValid()) {
    QTextCharFormat shade;
    shade.setBackground(background);
    calendar->setDateTextFormat(Today, shade);
  }
  const QRect today = CellOf(calendar, Today);
  const QImage look = Look(calendar);
  QVERIFY(Framed(look, today));
  QCOMPARE(FramePixelsOutside(look, today), 0);
  // Inside the frame the cell shows what it would without it.
  const QColor inside = look.pixelColor(today.left() + 3, today.top() + 3);
  if (selected == Today)
    QCOMPARE(inside, calendar->palette().color(QPalette::Highlight));
  else
    QCOMPARE(inside, background.isValid() ? background : QColor(Qt::white));
}

void DayCalendarTest::frameMovesToTheNewDayAlone() {
  const QDate start(2026, 12, 15);
  WindowFixture fixture(start);
  QVERIFY(fixture.Start());
  DayCalendar* calendar = fixture.form->MonthCalendar;
  fixture.ClickDate(QDate(2026, 12, 10));
  QVERIFY(Framed(Look(calendar), CellOf(calendar, start)));

  emit calendar->findChild<MidnightTimer*>()->newDay(start.addDays(1));
  const QRect tomorrow = CellOf(calendar, start.addDays(1));
  QVERIFY(Framed(Look(calendar), tomorrow));
  QCOMPARE(FramePixelsOutside(Look(calendar), tomorrow), 0);
  // The open day stays open.
  QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 10));
  QCOMPARE(fixture.form->openDay().record().CurrentDate, QDate(2026, 12, 10));
}

void DayCalendarTest::midnightTimerWakesWhenTheClockPassesMidnight() {
  // A clock at half speed, 200 ms of its time before midnight: every wait for midnight
  // ends early, as a timer may, until the clock has passed it after 400 ms.
  const QDateTime start(QDate(2026, 12, 15), QTime(23, 59, 59, 800));
  QElapsedTimer elapsed;
  elapsed.start();
  const auto clock = [&] { return start.addMSecs(elapsed.elapsed() / 2); };
  MidnightTimer timer(nullptr, clock);
  QList<QDateTime> woken;
  connect(&timer, &MidnightTimer::newDay, [&] { woken.append(clock()); });
  QSignalSpy newDay(&timer, &MidnightTimer::newDay);
  QVERIFY(newDay.wait(5000));
  QCOMPARE(newDay.size(), 1);
  QCOMPARE(newDay[0][0].toDate(), QDate(2026, 12, 16));
  QVERIFY(woken[0] >= QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
  QTest::qWait(100);
  QCOMPARE(newDay.size(), 1);
}

void DayCalendarTest::recordedDaysShadedByRate() {
  // 0 %, 20 %, 40 %, 60 %, 80 % and 79 %: five steps, and the fourth again. Today's cell
  // is shaded too, under its frame.
  const QStringList rates{"×××××", "○××××", "○○×××",
                          "○○○××", "○○○○×", "○○○○○○○○○○○○○○○××××" + QString(u'失')};
  WindowFixture fixture(Today);
  for (int i = 0; i < rates.size(); ++i)
    fixture.writeDay(QDate(2026, 12, 1 + i), HandMadeDay(rates[i]).File());
  fixture.writeDay(QDate(2026, 12, 8), HandMadeDay("").File());  // no entered arrow
  fixture.writeDay(QDate(2026, 12, 11), HandMadeDay("").Comment({"雨で休み"}).File());
  fixture.writeDay(Today, HandMadeDay("○").File());
  // Named in capitals, as copied from a disk that ignores case: the day's file all the same.
  WriteWholeFile(fixture.dataFolder() + "20261210.KYD", HandMadeDay("○×").File());
  QVERIFY(fixture.Start());
  fixture.ClickDate(QDate(2026, 12, 20));  // the selection away from the dates looked at
  DayCalendar* calendar = fixture.form->MonthCalendar;

  QList<QColor> steps;
  for (int day = 1; day <= 5; ++day) steps.append(Shade(calendar, QDate(2026, 12, day)));
  for (int step = 0; step < steps.size(); ++step) {
    // One hue, light for low rates, stronger for each step up.
    QVERIFY2(std::abs(steps[step].hslHue() - steps[0].hslHue()) < 15,
             qPrintable(steps[step].name()));
    QVERIFY(steps[step] != QColor(Qt::white));
    if (step > 0) QVERIFY(steps[step].lightness() < steps[step - 1].lightness());
  }
  QCOMPARE(Shade(calendar, QDate(2026, 12, 6)), steps[3]);
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 6)), QStringLiteral("20本中 15中（75％）"));
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 2)), QStringLiteral("5本中 1中（20％）"));
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 10)), QStringLiteral("2本中 1中（50％）"));

  // A day without entered arrows has no rate: a day of nothing is only bold, a day of a
  // comment alone only underlined; a day without a file shows nothing.
  QCOMPARE(Shade(calendar, QDate(2026, 12, 8)), QColor(Qt::white));
  QVERIFY(CellData(calendar, QDate(2026, 12, 8), Qt::FontRole).value<QFont>().bold());
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 8)), QStringLiteral("0本中 0中（—）"));
  const QFont commentOnly = CellData(calendar, QDate(2026, 12, 11), Qt::FontRole).value<QFont>();
  QCOMPARE(Shade(calendar, QDate(2026, 12, 11)), QColor(Qt::white));
  QVERIFY(!commentOnly.bold());
  QVERIFY(commentOnly.underline());
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 11)), QStringLiteral("0本中 0中（—）"));
  QCOMPARE(Shade(calendar, QDate(2026, 12, 9)), QColor(Qt::white));
  QVERIFY(!CellData(calendar, QDate(2026, 12, 9), Qt::FontRole).value<QFont>().bold());
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 9)), QString());

  // Today: its frame over the strongest shade.
  const QRect today = CellOf(calendar, Today);
  QVERIFY(Framed(Look(calendar), today));
  QCOMPARE(Shade(calendar, Today), steps[4]);
}

void DayCalendarTest::shadedByTheArchersOwnRange_data() {
  QTest::addColumn<bool>("historyFilled");
  QTest::newRow("from the day files") << false;
  QTest::newRow("from the practice history") << true;
}

// Twenty days of November at 40 % to 59 %, and three of December, make the steps of the last
// 365 days: 43, 47, 51 and 56 % begin the upper four. A month of 0 % days the day before that
// year began counts for nothing.
void DayCalendarTest::shadedByTheArchersOwnRange() {
  QFETCH(bool, historyFilled);
  const auto dayOf = [](int hits) {
    return HandMadeDay(QString(hits, u'○') + QString(100 - hits, u'×')).File();
  };
  WindowFixture fixture(Today);
  for (int i = 0; i < 20; ++i) fixture.writeDay(QDate(2026, 11, 1 + i), dayOf(40 + i));
  for (int i = 0; i < 30; ++i) fixture.writeDay(QDate(2025, 12, 31).addDays(-i), dayOf(0));
  fixture.writeDay(QDate(2026, 12, 1), dayOf(45));
  fixture.writeDay(QDate(2026, 12, 2), dayOf(58));
  fixture.writeDay(QDate(2026, 12, 3), dayOf(30));
  QVERIFY(fixture.Start());
  if (historyFilled) {
    fixture.form->PageControl->setCurrentIndex(3);  // the 分析 page reads the record
    fixture.form->PageControl->setCurrentIndex(0);
  }
  fixture.ClickDate(QDate(2026, 12, 20));
  DayCalendar* calendar = fixture.form->MonthCalendar;
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 1)),
           QStringLiteral("100本中 45中（45％）\n上位80％（43％以上）"));
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 2)),
           QStringLiteral("100本中 58中（58％）\n上位20％（56％以上）"));
  QCOMPARE(ToolTip(calendar, QDate(2026, 12, 3)),
           QStringLiteral("100本中 30中（30％）\n下位20％（43％未満）"));
  // 45 % and 58 %, one step apart in fixed steps of 20 %, lie four apart in the archer's.
  const QColor low = Shade(calendar, QDate(2026, 12, 3));
  const QColor second = Shade(calendar, QDate(2026, 12, 1));
  const QColor top = Shade(calendar, QDate(2026, 12, 2));
  QVERIFY(low.lightness() > second.lightness());
  QVERIFY(second.lightness() > top.lightness());
  // November: 59 % tops the range, 40 % is below it.
  calendar->setCurrentPage(2026, 11);
  QVERIFY(ToolTip(calendar, QDate(2026, 11, 20)).endsWith(u"上位20％（56％以上）"));
  QVERIFY(ToolTip(calendar, QDate(2026, 11, 1)).endsWith(u"下位20％（43％未満）"));
}

void DayCalendarTest::marksFollowSaveEraseAndPage_data() {
  QTest::addColumn<bool>("historyFilled");
  QTest::newRow("from the month's files") << false;
  QTest::newRow("from the practice history") << true;
}

void DayCalendarTest::marksFollowSaveEraseAndPage() {
  QFETCH(bool, historyFilled);
  const QDate november(2026, 11, 20);
  WindowFixture fixture(Today);
  fixture.writeDay(november, HandMadeDay("○×").File());
  fixture.StartWithFocusedGrid();
  if (historyFilled) {
    fixture.form->PageControl->setCurrentIndex(3);  // the 分析 page reads the record
    fixture.form->PageControl->setCurrentIndex(0);
    fixture.form->TabSheet1->HitImage->setFocus();
  }
  DayCalendar* calendar = fixture.form->MonthCalendar;
  QCOMPARE(ToolTip(calendar, Today), QString());

  // Saved when the day is left.
  fixture.PressKeys("1 1 2");
  fixture.ClickDate(QDate(2026, 12, 10));
  QCOMPARE(ToolTip(calendar, Today), QStringLiteral("3本中 2中（66％）"));
  QVERIFY(Shade(calendar, Today) != QColor(Qt::white));

  // Erased.
  fixture.ClickDate(Today);
  fixture.desktop.answerYes = true;
  QTest::mouseClick(fixture.form->Panel->Erase, Qt::LeftButton);
  QCOMPARE(ToolTip(calendar, Today), QString());
  fixture.ClickDate(QDate(2026, 12, 10));
  QCOMPARE(Shade(calendar, Today), QColor(Qt::white));

  // Another month's page.
  QTest::mouseClick(Part<QToolButton>(calendar, "qt_calendar_prevmonth"), Qt::LeftButton);
  QCOMPARE(ToolTip(calendar, november), QStringLiteral("2本中 1中（50％）"));
  QVERIFY(Shade(calendar, november) != QColor(Qt::white));
  QVERIFY(calendar->dateTextFormat(QDate(2026, 12, 10)).toolTip().isEmpty());
}

namespace {

// A page's marks as the calendar gives them: shades of a rate, a day of nothing in bold, of
// a comment alone underlined, a conflict copy's day in orange italics.
void MarkPage(QCalendarWidget& calendar, QDate first) {
  QTextCharFormat shade;
  shade.setBackground(QColor(138, 199, 117));
  shade.setToolTip(QStringLiteral("5本中 3中（60％）"));
  calendar.setDateTextFormat(first.addDays(2), shade);
  calendar.setDateTextFormat(first.addDays(5), shade);
  QTextCharFormat nothing;
  nothing.setFontWeight(QFont::Bold);
  calendar.setDateTextFormat(first.addDays(3), nothing);
  QTextCharFormat commentOnly;
  commentOnly.setFontUnderline(true);
  calendar.setDateTextFormat(first.addDays(9), commentOnly);
  QTextCharFormat conflict = shade;
  conflict.setFontItalic(true);
  conflict.setForeground(QColor(204, 85, 0));
  calendar.setDateTextFormat(first.addDays(12), conflict);
  calendar.setDateTextFormat(first.addDays(-2), shade);  // on the month before's days
}

int Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return int(colours.size());
}

}  // namespace

void DayCalendarTest::datesLookAsInQtsOwnCalendar_data() {
  QTest::addColumn<QDate>("selected");
  QTest::addColumn<bool>("marked");
  QTest::addColumn<bool>("focused");  // in the active window, else in none
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<bool>("narrowRange");  // dates outside it on the window's colour
  QTest::addColumn<int>("pixelSize");     // of the Gothic face
  // November 2026 begins on a Sunday, the page's first column: its week is the page's second.
  QTest::newRow("a month from a Sunday")
      << QDate(2026, 11, 17) << false << false << true << false << 12;
  QTest::newRow("a month from a Tuesday")
      << QDate(2026, 12, 31) << false << false << true << false << 12;
  QTest::newRow("marked") << QDate(2026, 12, 4) << true << false << true << false << 12;
  QTest::newRow("selection on a marked date")
      << QDate(2026, 12, 3) << true << false << true << false << 12;
  QTest::newRow("focused in the active window")
      << QDate(2026, 12, 3) << true << true << true << false << 12;
  QTest::newRow("disabled") << QDate(2026, 12, 3) << true << false << false << false << 12;
  QTest::newRow("a range within the page")
      << QDate(2026, 12, 15) << true << false << true << true << 12;
  // Texts of other heights and widths within the same cells.
  QTest::newRow("13 pixels") << QDate(2026, 12, 3) << true << false << true << false << 13;
  QTest::newRow("15 pixels") << QDate(2026, 12, 3) << true << false << true << false << 15;
}

// Every pixel of the dates, the days' names included, as a plain QCalendarWidget set up
// alike draws it; today lies off the page, so that no frame differs.
void DayCalendarTest::datesLookAsInQtsOwnCalendar() {
  QFETCH(QDate, selected);
  QFETCH(bool, marked);
  QFETCH(bool, focused);
  QFETCH(bool, enabled);
  QFETCH(bool, narrowRange);
  QFETCH(int, pixelSize);
  QFont font = GothicFont();
  font.setPixelSize(pixelSize);
  DayCalendar ours;
  ours.MarkToday(QDate(2020, 1, 1));
  QCalendarWidget qts;
  qts.setLocale(ours.locale());
  qts.setFirstDayOfWeek(ours.firstDayOfWeek());
  qts.setVerticalHeaderFormat(ours.verticalHeaderFormat());
  qts.setHorizontalHeaderFormat(ours.horizontalHeaderFormat());
  const QDate first(selected.year(), selected.month(), 1);
  for (QCalendarWidget* calendar : {static_cast<QCalendarWidget*>(&ours), &qts}) {
    calendar->setFont(font);
    calendar->setFixedSize(162, 154);
    calendar->setSelectedDate(selected);
    if (marked) MarkPage(*calendar, first);
    if (narrowRange) calendar->setDateRange(first.addDays(3), first.addDays(20));
    calendar->setEnabled(enabled);
  }
  const auto dates = [](QCalendarWidget& calendar, bool focus) {
    if (focus) {
      calendar.show();
      calendar.activateWindow();
      if (!QTest::qWaitForWindowActive(&calendar)) return QImage();
      calendar.findChild<QTableView*>()->setFocus();
    }
    QWidget* viewport = calendar.findChild<QTableView*>()->viewport();
    const QImage image = viewport->grab().toImage();
    calendar.hide();
    return image;
  };
  const QImage ourDates = dates(ours, focused);
  const QImage qtsDates = dates(qts, focused);
  QVERIFY(!ourDates.isNull());
  QCOMPARE(ourDates, qtsDates);
  QVERIFY(Colours(ourDates) > 8);  // what was compared shows the dates
}

QTEST_MAIN(DayCalendarTest)
#include "test_day_calendar.moc"
