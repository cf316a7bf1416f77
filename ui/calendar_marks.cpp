#include "ui/calendar_marks.h"

#include <QTextCharFormat>
#include <array>

#include "practice/month_results.h"
#include "practice/practice_history.h"
#include "ui/day_calendar.h"

namespace {

// Green, from 0–19 % up to 80–100 %; dark enough at the top for the weekend's red and the
// weekdays' black numbers to stay readable.
const std::array<QColor, 5> RateSteps{QColor(232, 245, 226), QColor(205, 233, 195),
                                      QColor(172, 217, 157), QColor(138, 199, 117),
                                      QColor(101, 178, 80)};

QTextCharFormat MarkOf(const HitTally& results) {
  QTextCharFormat mark;
  mark.setToolTip(QStringLiteral("%1本中 %2中（%3％）")
                      .arg(QString::number(results.arrows), QString::number(results.hits),
                           QString::number(results.rate())));
  if (results.arrows == 0)
    mark.setFontWeight(QFont::Bold);
  else
    mark.setBackground(RateSteps[std::min(results.rate() / 20, int(RateSteps.size()) - 1)]);
  return mark;
}

}  // namespace

CalendarMarks::CalendarMarks(DayCalendar& calendar, const PracticeHistory& history)
    : calendar_(calendar), history_(history) {}

void CalendarMarks::Show() {
  const int year = calendar_.yearShown();
  const int month = calendar_.monthShown();
  calendar_.setDateTextFormat(QDate(), QTextCharFormat());  // drops every mark
  if (history_.isFilled()) {
    const QDate first(year, month, 1);
    for (const RecordedDay& day : history_.Days(first, first.addMonths(1).addDays(-1)))
      calendar_.setDateTextFormat(day.date(), MarkOf(day.figures().results));
  } else {
    for (const DayResults& day : ReadMonthResults(history_.dataFolder(), year, month))
      calendar_.setDateTextFormat(day.date, MarkOf(day.results));
  }
}
