#include "ui/day_calendar.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "ui/calendar_cells.h"
#include "ui/midnight_timer.h"

DayCalendar::DayCalendar(QWidget* parent) : QCalendarWidget(parent) {
  // The names of the months and of the days of the week, in the window's language.
  setLocale(QLocale(QCoreApplication::translate("DayCalendar", "ja_JP")));
  setFirstDayOfWeek(Qt::Sunday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  setSelectionMode(QCalendarWidget::SingleSelection);
  connect(this, &QCalendarWidget::clicked, this, &DayCalendar::dayClicked);
  connect(this, &QCalendarWidget::currentPageChanged, this, &DayCalendar::ShowMonthAndYear);
  // Connected after the calendar's own handlers: the page has turned when these run.
  for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
    connect(findChild<QToolButton*>(QLatin1String(name)), &QToolButton::clicked, this,
            &DayCalendar::FollowNavigationBar);
  if (auto* monthButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
    connect(monthButton->menu(), &QMenu::triggered, this, &DayCalendar::FollowNavigationBar);
  connect(findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")), &QSpinBox::editingFinished,
          this, &DayCalendar::FollowNavigationBar);
  connect(new MidnightTimer(this), &MidnightTimer::newDay, this, &DayCalendar::MarkToday);
  auto* view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  view->setItemDelegate(new CalendarCells(*this, view));
  ShowMonthAndYear();
}

void DayCalendar::MarkToday(QDate today) {
  today_ = today;
  updateCells();
}

void DayCalendar::FollowNavigationBar() {
  ShowMonthAndYear();  // the year box sets the year button's text even when it stays
  const int year = yearShown();
  const int month = monthShown();
  const QDate selected = selectedDate();
  // The page may show the selection still: the same month picked, the same year typed.
  if (selected.year() == year && selected.month() == month) return;
  const QDate first(year, month, 1);
  setSelectedDate(QDate(year, month, std::min(selected.day(), first.daysInMonth())));
  emit dayClicked();
}

void DayCalendar::ShowMonthAndYear() {
  // In Japanese the header reads "2026年 12月": the year button first, with its 年.
  auto* yearButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
  auto* monthButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  if (yearButton == nullptr || monthButton == nullptr) return;
  if (locale().language() != QLocale::Japanese) {
    // Elsewhere "Dec 2026": a month's whole name is wider than the calendar's button.
    monthButton->setText(locale().standaloneMonthName(monthShown(), QLocale::ShortFormat));
    return;
  }
  yearButton->setText(QString::number(yearShown()) + QStringLiteral("年"));
  auto* bar = qobject_cast<QBoxLayout*>(yearButton->parentWidget()->layout());
  const int monthAt = bar ? bar->indexOf(monthButton) : -1;
  if (bar && monthAt >= 0 && bar->indexOf(yearButton) > monthAt) {
    bar->removeWidget(yearButton);
    bar->insertWidget(monthAt, yearButton);
  }
}
