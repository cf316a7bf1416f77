// The record across days: the calendar's marks, read from the practice history, which the
// day cycle keeps current.
#include "practice/practice_history.h"
#include "ui/calendar_marks.h"
#include "ui/day_calendar.h"
#include "ui/form1.h"

void TForm1::CreateRecordViews() {
  practiceHistory_ = std::make_unique<PracticeHistory>(dataFolder_);
  calendarMarks_ = std::make_unique<CalendarMarks>(*MonthCalendar, *practiceHistory_, dataFolder_);
  connect(MonthCalendar, &QCalendarWidget::currentPageChanged, this, &TForm1::ShowRecordMarks);
}

void TForm1::RecordDayWritten(const QStringList& comment) {
  practiceHistory_->DayWritten(record_.CurrentDate, record_, comment);
  ShowRecordMarks();
}

void TForm1::RecordDayErased() {
  practiceHistory_->DayErased(record_.CurrentDate);
  ShowRecordMarks();
}

void TForm1::ShowRecordMarks() { calendarMarks_->Show(); }
