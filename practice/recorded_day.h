#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include "practice/day_figures.h"
#include "practice/day_record.h"
#include "practice/shown_positions.h"

// A day that has a day file, as the practice history keeps it: its arrows and comment as
// read, with its figures and shown positions worked out once, when it is read or written.
// The comment is kept as the file's bytes, and decoded only when asked for. The open day
// of the window, edited and not yet written, is kept the same way with its comment's
// lines as they stand (they may hold a character that no file could).
class RecordedDay {
 public:
  // commentPart: the lines after the comment's header, as the day file holds them.
  RecordedDay(QDate date, const DayRecord& record, QByteArray commentPart);
  // A day as the window holds it, not yet written.
  static RecordedDay Unwritten(QDate date, const DayRecord& record, QStringList comment);

  QDate date() const { return record_.CurrentDate; }
  // The four arrays as read; CurrentDate is date(), DayModified false.
  const DayRecord& record() const { return record_; }
  // The comment's lines, decoded on each call.
  QStringList comment() const;
  // Whether the comment holds any text; without decoding it.
  bool commented() const;
  const DayFigures& figures() const { return figures_; }
  // The arrows that have a position and its show flag.
  const ShownPositions& positions() const { return positions_; }

 private:
  DayRecord record_;
  QByteArray commentPart_;
  QStringList unwrittenComment_;  // empty unless the day is unwritten
  ShownPositions positions_;
  DayFigures figures_;
};
