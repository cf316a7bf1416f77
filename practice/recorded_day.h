#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

#include "practice/day_figures.h"
#include "practice/day_record.h"

// A day that has a day file, as the practice history keeps it: its arrows and comment as
// read, with its figures and shown positions worked out once, when it is read or written.
class RecordedDay {
 public:
  RecordedDay(QDate date, const DayRecord& record, QStringList comment);

  QDate date() const { return record_.CurrentDate; }
  // The four arrays as read; CurrentDate is date(), DayModified false.
  const DayRecord& record() const { return record_; }
  // The comment's lines, as the day file holds them.
  const QStringList& comment() const { return comment_; }
  const DayFigures& figures() const { return figures_; }
  // The arrows that have a position and its show flag, in arrow order.
  const std::vector<ShotPosition>& positions() const { return positions_; }

 private:
  DayRecord record_;
  QStringList comment_;
  DayFigures figures_;
  std::vector<ShotPosition> positions_;
};
