#include "practice/recorded_day.h"

#include <utility>

RecordedDay::RecordedDay(QDate date, const DayRecord& record, QStringList comment)
    : record_(record),
      comment_(std::move(comment)),
      figures_(FiguresOfDay(record)),
      positions_(ShownPositions(record)) {
  record_.CurrentDate = date;
  record_.DayModified = false;
}
