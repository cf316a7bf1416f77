#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "common/window_fixture.h"
#include "ui/day_calendar.h"

namespace {

const QDate Today(2026, 12, 31);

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

// Edits today, so that a switch shows itself by writing its file.
void EditToday(WindowFixture& fixture) {
  QTest::keyClicks(fixture.form->Memo, QStringLiteral("x"));
  QVERIFY(fixture.form->record().DayModified);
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
  QCOMPARE(fixture.form->record().CurrentDate, switchedTo);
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
  QCOMPARE(fixture.form->record().CurrentDate, Today);
  QVERIFY(fixture.form->record().DayModified);
  QVERIFY(!fixture.dayExists(Today));

  // A click on a date of the turned page switches to it.
  const QDate clicked(calendar->yearShown(), monthShown, 10);
  fixture.ClickDate(clicked);
  QCOMPARE(fixture.form->record().CurrentDate, clicked);
  QVERIFY(fixture.dayExists(Today));
}

QTEST_MAIN(DayCalendarTest)
#include "test_day_calendar.moc"
