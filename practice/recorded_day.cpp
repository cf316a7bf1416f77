#include "practice/recorded_day.h"

#include <utility>

#include "practice/day_file.h"

RecordedDay::RecordedDay(QDate date, const DayRecord& record, QByteArray commentPart)
    : record_(record),
      commentPart_(std::move(commentPart)),
      positions_(record),
      figures_(FiguresOfDay(record, positions_)) {
  record_.CurrentDate = date;
  record_.DayModified = false;
}

QStringList RecordedDay::comment() const { return CommentLines(commentPart_); }
