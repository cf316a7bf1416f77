#pragma once

#include <QDate>

#include "practice/day_figures.h"
#include "practice/recorded_day.h"
#include "practice/shown_positions.h"

// A day as the figures of a period, their 推移 and their 矢所 picture use it: its date,
// figures and shown positions, without its arrows and comment. What a command keeps of a
// record too long to hold whole; the figures come out the same as from the RecordedDay.
class FiguresDay {
 public:
  explicit FiguresDay(const RecordedDay& day)
      : date_(day.date()), positions_(day.positions()), figures_(day.figures()) {}
  // Worked out from a day's arrows as RecordedDay does, without its comment ever being held.
  FiguresDay(QDate date, const DayRecord& record)
      : date_(date), positions_(record), figures_(FiguresOfDay(record, positions_)) {}

  QDate date() const { return date_; }
  const DayFigures& figures() const { return figures_; }
  const ShownPositions& positions() const { return positions_; }

 private:
  QDate date_;
  ShownPositions positions_;
  DayFigures figures_;
};
