/*
 * Works out a day's positions and figures once, at construction, and keeps its comment either as
 * encoded bytes or as plain lines; the comment readers handle both forms.
 */
#include "practice/recorded_day.h"

#include <algorithm>
#include <utility>

#include "practice/day_file.h"

RecordedDay::RecordedDay(QDate date, const DayRecord& record, QByteArray commentPart)
    : record_(record),
      commentPart_(std::move(commentPart)),
      positions_(record),
      figures_(FiguresOfDay(record, positions_)) {
  // Set after the copy, so that date() gives the date passed in, whatever the record carried.
  record_.CurrentDate = date;
  record_.DayModified = false;
}

RecordedDay RecordedDay::Unwritten(QDate date, const DayRecord& record, QStringList comment) {
  RecordedDay day(date, record, QByteArray());
  day.unwrittenComment_ = std::move(comment);
  return day;
}

QStringList RecordedDay::comment() const {
  return commentPart_.isEmpty() ? unwrittenComment_ : CommentLines(commentPart_);
}

bool RecordedDay::commented() const {
  // The same blanks as a comment part's.
  const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  return CommentPartHoldsText(commentPart_) ||
         std::any_of(unwrittenComment_.begin(), unwrittenComment_.end(), [&](const QString& line) {
           // An empty line counts as blank too, since all_of is true for no characters.
           return !std::all_of(line.begin(), line.end(), blank);
         });
}
