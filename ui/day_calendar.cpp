#include "ui/day_calendar.h"

#include <QLayout>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

DayCalendar::DayCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setFirstDayOfWeek(Qt::Sunday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  setSelectionMode(QCalendarWidget::SingleSelection);
  connect(this, &QCalendarWidget::clicked, this, &DayCalendar::dayClicked);
  connect(this, &QCalendarWidget::currentPageChanged, this, &DayCalendar::ShowYearTheJapaneseWay);
  // Connected after the calendar's own handlers: the page has turned when these run.
  for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
    connect(findChild<QToolButton*>(QLatin1String(name)), &QToolButton::clicked, this,
            &DayCalendar::FollowNavigationBar);
  if (auto* monthButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
    connect(monthButton->menu(), &QMenu::triggered, this, &DayCalendar::FollowNavigationBar);
  connect(findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")), &QSpinBox::editingFinished,
          this, &DayCalendar::FollowNavigationBar);
  ShowYearTheJapaneseWay();
}

void DayCalendar::FollowNavigationBar() {
  ShowYearTheJapaneseWay();  // the year box sets the year button's text even when it stays
  const int year = yearShown();
  const int month = monthShown();
  const QDate selected = selectedDate();
  // The page may show the selection still: the same month picked, the same year typed.
  if (selected.year() == year && selected.month() == month) return;
  const QDate first(year, month, 1);
  setSelectedDate(QDate(year, month, std::min(selected.day(), first.daysInMonth())));
  emit dayClicked();
}

void DayCalendar::ShowYearTheJapaneseWay() {
  // The header reads "2026年 12月": the year button first, with its 年.
  auto* yearButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
  auto* monthButton = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  if (yearButton == nullptr || monthButton == nullptr) return;
  yearButton->setText(QString::number(yearShown()) + QStringLiteral("年"));
  auto* bar = qobject_cast<QBoxLayout*>(yearButton->parentWidget()->layout());
  const int monthAt = bar ? bar->indexOf(monthButton) : -1;
  if (bar && monthAt >= 0 && bar->indexOf(yearButton) > monthAt) {
    bar->removeWidget(yearButton);
    bar->insertWidget(monthAt, yearButton);
  }
}
