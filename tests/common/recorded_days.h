#pragma once

#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "practice/arrows.h"
#include "practice/day_record.h"
#include "practice/recorded_day.h"

// Results of arrows 1, 2, ... as the grid shows them: ○, ×, 失, ・ or - not entered, a digit
// for that value stored (as a hand-edited file may hold one); blanks, between rounds, are
// for the eye. The arrows after them not entered.
std::array<std::int32_t, ArrowCount> Results(const QString& symbols);

// Where an arrow has no place on the target.
constexpr QPoint NoPlace(NoPosition, NoPosition);

// A day made by hand for a test: the results of its first arrows, where arrows struck, and
// a comment; as a day record, as a day of the practice history, or as the day file this
// program writes.
//   HandMadeDay("○×失").Shot(0, {164, 160}).Comment({"稽古"}).File()
class HandMadeDay {
 public:
  // results: as Results() reads them.
  explicit HandMadeDay(const QString& results = {});

  // Arrow index (0..199) struck at position, its mark shown or not. NoPlace with a mark
  // shown is a flag the file keeps, as it keeps any.
  HandMadeDay& Shot(int index, QPoint position, bool shown = true);
  // A value stored as arrow index's result, any that a file may hold.
  HandMadeDay& Result(int index, std::int32_t value);
  HandMadeDay& Comment(const QStringList& lines);

  // Of no date, not modified.
  const DayRecord& record() const { return record_; }
  RecordedDay Recorded(QDate date) const;
  QByteArray File() const;

 private:
  DayRecord record_;
  QStringList comment_;
};
