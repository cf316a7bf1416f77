#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "practice/day_results.h"
#include "practice/rate_steps.h"
#include "practice/read_stamp.h"

class DayCalendar;
class PracticeHistory;

// The record on the month calendar. Every day of the shown month that has a day file gets a
// tooltip "24本中 15中（62％）"; a day with entered arrows also gets a background by its
// 的中率 in five steps of one hue, light for low and strong for high. The steps are the
// archer's own (RateSteps, over the practice days of the 365 days up to today), and then the
// tooltip names the day's step: "上位20％（58％以上）". A day without entered arrows has no
// rate ("0本中 0中（—）"): a day of a comment alone is underlined, a day of nothing is bold.
class CalendarMarks {
 public:
  CalendarMarks(DayCalendar& calendar, const PracticeHistory& history);

  // Marks the days of the shown month anew: from the history when it is filled, else from
  // the day files in the history's data folder.
  void Show();
  // The days that have a conflict copy, marked in italics and orange with a tooltip that
  // says so, from the next Show() on.
  void SetConflictCopies(std::vector<QDate> days) { conflicted_ = std::move(days); }

 private:
  // The steps of the last year's practice days; shownMonth: the days of the shown month,
  // monthFirst to monthLast, as just read.
  RateSteps StepsOfTheYear(QDate monthFirst, QDate monthLast,
                           const std::vector<DayResults>& shownMonth);
  // The days of first to last that have a day file, as their files hold them: read again
  // unless the folder and every file read last time for the same days are unchanged since.
  std::vector<DayResults> ReadMonth(QDate first, QDate last);
  // Takes what the files of first to last hold now into filesRead_.
  void TakeFiles(QDate first, QDate last, const std::vector<DayResults>& read);

  DayCalendar& calendar_;
  const PracticeHistory& history_;
  // Until the history is filled: the year's day files, read once for each data folder (a
  // club's window switches between its members'); then each shown month's and the open
  // day's, read again on every Show, keep it current with the day cycle.
  QString yearFolder_;
  std::map<QDate, DayResults> filesRead_;
  std::vector<QDate> conflicted_;
  // The month that ReadMonth read last, with the folder's stamp taken before its read.
  struct MonthRead {
    QDate first;
    ReadStamp folder;
    std::vector<DayResults> days;
    std::vector<ReadStamp> files;  // of each day's file, as read
  };
  std::optional<MonthRead> monthRead_;
};
