/*
 * Marks the shown month's days on the calendar: Show gathers the month's results, works out the
 * rate steps over the past year, clears the calendar's formats and sets them anew, with the
 * conflict marks last, over what each day already wears. While the history is not filled, the
 * results come from the day files, and two stores spare repeated reading: monthRead_ holds the
 * last month read, for as long as its stamps hold, and filesRead_ holds days by date for the
 * steps.
 */
#include "ui/calendar_marks.h"

#include <QCoreApplication>
#include <QTextCharFormat>
#include <array>

#include "practice/kept_day_results.h"
#include "practice/practice_history.h"
#include "ui/day_calendar.h"

namespace {

constexpr int YearDays = 365;

// Green, from the lowest step up to the highest; dark enough at the top for the weekend's
// red and the weekdays' black numbers to stay readable.
const std::array<QColor, RateSteps::Count> StepColours{QColor(232, 245, 226), QColor(205, 233, 195),
                                                       QColor(172, 217, 157), QColor(138, 199, 117),
                                                       QColor(101, 178, 80)};

// Where a day's rate stands in the archer's range: its step, and where the step begins.
QString StepText(const RateSteps& steps, int step) {
  if (step == 0)
    return QCoreApplication::translate("CalendarMarks", "下位20％（%1％未満）")
        .arg(steps.Lowest(1));
  // With five steps, step 4 gives (5 - 4) * 100 / 5 = 20, the top 20％, and step 1 gives 80.
  return QCoreApplication::translate("CalendarMarks", "上位%1％（%2％以上）")
      .arg((RateSteps::Count - step) * 100 / RateSteps::Count)
      .arg(steps.Lowest(step));
}

QTextCharFormat MarkOf(const DayResults& day, const RateSteps& steps) {
  const HitTally& results = day.results;
  QTextCharFormat mark;
  QString tip = QCoreApplication::translate("CalendarMarks", "%1本中 %2中（%3）")
                    .arg(QString::number(results.arrows), QString::number(results.hits),
                         results.arrows > 0 ? QString::number(results.rate()) +
                                                  QCoreApplication::translate("CalendarMarks", "％")
                                            : QStringLiteral("—"));
  if (results.arrows > 0) {
    const int step = steps.StepOf(results.rate());
    // The step indexes StepColours directly, so it must lie from 0 to RateSteps::Count - 1.
    mark.setBackground(StepColours[size_t(step)]);
    if (steps.personal()) tip += u'\n' + StepText(steps, step);
  } else if (day.commented) {
    mark.setFontUnderline(true);
  } else {
    mark.setFontWeight(QFont::Bold);
  }
  mark.setToolTip(tip);
  return mark;
}

// The file's path and stamp stay empty: ReadMonth alone compares them, and its days come from the
// files.
DayResults ResultsOf(const RecordedDay& day) {
  return {day.date(), day.figures().results, day.commented(), {}, {}};
}

}  // namespace

CalendarMarks::CalendarMarks(DayCalendar& calendar, const PracticeHistory& history)
    : calendar_(calendar), history_(history) {}

void CalendarMarks::Show() {
  const QDate first(calendar_.yearShown(), calendar_.monthShown(), 1);
  // The day before the next month's 1st, whatever the month's length: 1 February 2024 gives 1
  // March, then 29 February.
  const QDate last = first.addMonths(1).addDays(-1);
  std::vector<DayResults> month;
  if (history_.isFilled()) {
    for (const RecordedDay& day : history_.Days(first, last)) month.push_back(ResultsOf(day));
  } else {
    month = ReadMonth(first, last);
  }
  const RateSteps steps = StepsOfTheYear(first, last, month);
  calendar_.setDateTextFormat(QDate(), QTextCharFormat());  // drops every mark
  for (const DayResults& day : month) calendar_.setDateTextFormat(day.date, MarkOf(day, steps));
  for (const QDate day : conflicted_) {
    if (day < first || day > last) continue;
    // Starts from the format just set, so the day's background and figures stay. A day without
    // results has an empty tooltip, and the notice then stands alone, without a line break before
    // it.
    QTextCharFormat mark = calendar_.dateTextFormat(day);
    const QString figures = mark.toolTip();
    mark.setToolTip(
        (figures.isEmpty() ? QString() : figures + u'\n') +
        QCoreApplication::translate("CalendarMarks",
                                    "別のコンピュータでの変更が、競合したコピーにあります。"
                                    "開くと合わせられます。"));
    mark.setFontItalic(true);
    mark.setForeground(QColor(204, 85, 0));
    calendar_.setDateTextFormat(day, mark);
  }
}

RateSteps CalendarMarks::StepsOfTheYear(QDate monthFirst, QDate monthLast,
                                        const std::vector<DayResults>& shownMonth) {
  const QDate today = calendar_.today();
  if (!today.isValid()) return RateSteps();
  // Both ends count: today less 364 days, through today, makes 365.
  const QDate first = today.addDays(1 - YearDays);
  std::vector<int> rates;
  if (history_.isFilled()) {
    for (const RecordedDay& day : history_.Days(first, today))
      if (day.figures().results.arrows > 0) rates.push_back(day.figures().results.rate());
    return RateSteps(std::move(rates));
  }
  // Read once for each record the window works on, from what the last start kept of it.
  if (yearFolder_ != history_.dataFolder()) {
    filesRead_.clear();
    TakeFiles(first, today, KeptDayResults(history_.dataFolder()).Read(first, today));
    // Set after the read, so that a read that throws is tried again at the next Show.
    yearFolder_ = history_.dataFolder();
  }
  TakeFiles(monthFirst, monthLast, shownMonth);
  // The day cycle writes and erases the open day alone, which the page may have turned from.
  const QDate open = calendar_.selectedDate();
  if (open < monthFirst || open > monthLast)
    TakeFiles(open, open, ReadDayResults(history_.dataFolder(), open, open));
  // The map may also hold days outside the year, from an older month that was shown, so the walk
  // is bounded at both ends.
  for (auto day = filesRead_.lower_bound(first); day != filesRead_.end() && day->first <= today;
       ++day)
    if (day->second.results.arrows > 0) rates.push_back(day->second.results.rate());
  return RateSteps(std::move(rates));
}

std::vector<DayResults> CalendarMarks::ReadMonth(QDate first, QDate last) {
  const QString& folder = history_.dataFolder();
  // The first day alone identifies the month. The files' stamps are compared too, each files[i]
  // belonging to days[i].
  if (monthRead_ && monthRead_->first == first && monthRead_->folder.Unchanged(folder)) {
    bool unchanged = true;
    for (size_t i = 0; unchanged && i < monthRead_->days.size(); ++i)
      unchanged = monthRead_->files[i].Unchanged(monthRead_->days[i].path);
    if (unchanged) return monthRead_->days;
  }
  // Taken before the files are read: a change during the read then differs from this stamp, and
  // the next call reads again. Without a stamp nothing is kept.
  const std::optional<ReadStamp> folderStamp = ReadStamp::Of(folder);
  std::vector<DayResults> days = ReadDayResults(folder, first, last);
  monthRead_.reset();
  if (folderStamp) {
    std::vector<ReadStamp> files;
    for (const DayResults& day : days) files.emplace_back(day.stamp);
    monthRead_ = MonthRead{first, *folderStamp, days, std::move(files)};
  }
  return days;
}

void CalendarMarks::TakeFiles(QDate first, QDate last, const std::vector<DayResults>& read) {
  // Erased first, both ends included, because emplace leaves an existing entry as it is, and
  // because a day whose file is gone must drop out. Needs first no later than last.
  filesRead_.erase(filesRead_.lower_bound(first), filesRead_.upper_bound(last));
  for (const DayResults& day : read) filesRead_.emplace(day.date, day);
}
