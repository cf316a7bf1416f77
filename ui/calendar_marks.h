#pragma once

#include <QString>

class DayCalendar;
class PracticeHistory;

// The record on the month calendar: every day of the shown month that has a day file gets
// a background by its 的中率 in five steps of one hue, light for low and strong for high
// (a day without entered arrows is only bold), and a tooltip "24本中 15中（62％）".
class CalendarMarks {
 public:
  // dataFolder ends with "/".
  CalendarMarks(DayCalendar& calendar, const PracticeHistory& history, QString dataFolder);

  // Marks the days of the shown month anew: from the history when it is filled, else from
  // the month's day files.
  void Show();

 private:
  DayCalendar& calendar_;
  const PracticeHistory& history_;
  QString dataFolder_;
};
