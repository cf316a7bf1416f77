#include "ui/day_calendar.h"

#include <QLayout>
#include <QToolButton>

DayCalendar::DayCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setFirstDayOfWeek(Qt::Sunday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  setSelectionMode(QCalendarWidget::SingleSelection);
  connect(this, &QCalendarWidget::clicked, this, &DayCalendar::dayClicked);
  connect(this, &QCalendarWidget::currentPageChanged, this, &DayCalendar::FollowPage);
  ShowYearTheJapaneseWay();
}

void DayCalendar::FollowPage(int year, int month) {
  ShowYearTheJapaneseWay();
  const QDate selected = selectedDate();
  // A keyboard move or a click on a date of another month has already put the
  // selection into the new page; only the navigation bar leaves it behind.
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
