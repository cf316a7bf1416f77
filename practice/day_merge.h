#pragma once

#include <QStringList>
#include <vector>

#include "practice/day_record.h"

// One day as one side holds it: its arrows and its comment lines.
struct DayVersion {
  DayRecord record;
  QStringList comment;
};

// Two sides' changes to one day, brought together.
struct DayMerge {
  // Every arrow and the comment as merged. Where the sides disagree, the arrow holds the
  // file's version until the user picks (TakeArrow).
  DayVersion merged;
  // The arrows (0..199) that both sides changed, each its own way, in shooting order.
  std::vector<int> disagreements;
};

// Merges what the file and the window each made of base, the day as both last saw it. An
// arrow is one unit: its result, position and shown flag. A side that left an arrow as the
// base had it takes the other side's. The comment likewise; when both changed it, each
// their own way, both are kept: the file's lines, CommentSeparator, the window's lines.
// Two versions without a common base (a copy made by a synchronising tool) are merged
// against the cleared day, DayVersion{}: an arrow entered on one side only is taken.
// The merged record is not modified and has no date.
DayMerge MergeDay(const DayVersion& base, const DayVersion& file, const DayVersion& window);

// The line between the file's comment and the window's when both were kept.
extern const QString CommentSeparator;

// Copies one arrow, its result, position and shown flag, from one record to another.
void TakeArrow(DayRecord& into, const DayRecord& from, int arrow);
