#pragma once

#include <QCalendarWidget>

// The month calendar. A day is switched on every mouse click: on a date (the selected
// one included) and on the month buttons, which move the selection to the same day of
// the new month (the last day when the month is shorter). Moving the selection with
// the keyboard alone switches nothing.
class DayCalendar : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit DayCalendar(QWidget* parent = nullptr);

 signals:
  void dayClicked();

 private:
  void FollowPage(int year, int month);
  void ShowYearTheJapaneseWay();
};
