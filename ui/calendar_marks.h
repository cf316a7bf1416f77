#pragma once

class DayCalendar;
class PracticeHistory;

// The history on the month calendar: every day of the shown month that has a day file gets
// a background by its 的中率 in five steps of one hue, light for low and strong for high
// (a day without entered arrows is only bold), and a tooltip "24本中 15中（62％）".
class CalendarMarks {
 public:
  CalendarMarks(DayCalendar& calendar, const PracticeHistory& history);

  // Marks the days of the shown month anew: from the history when it is filled, else from
  // the month's day files in the history's data folder.
  void Show();

 private:
  DayCalendar& calendar_;
  const PracticeHistory& history_;
};
