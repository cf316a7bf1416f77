#pragma once

#include <QCalendarWidget>

// The month calendar. A day is switched on every mouse click: on a date (the selected
// one included) and on the navigation bar (month buttons, month menu, year box), which
// moves the selection to the same day of the new month (the last day when the month is
// shorter). Moving the selection with the keyboard alone switches nothing, and neither
// does turning the page with the mouse wheel: the selection stays where it was.
//
// Today's date wears a frame (CalendarCells), which moves on at midnight.
class DayCalendar : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit DayCalendar(QWidget* parent = nullptr);

  void MarkToday(QDate today);
  QDate today() const { return today_; }

 signals:
  void dayClicked();

 private:
  void FollowNavigationBar();
  void ShowMonthAndYear();

  QDate today_;
};
