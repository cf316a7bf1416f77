/*
 * Merges two edited versions of a day against their common base. MergeDay starts from the file's
 * record and lays over it the arrows that only the window changed, while MergedComment settles the
 * comment as a whole. An arrow both sides changed differently keeps the file's version and is
 * reported by index.
 */
#include "practice/day_merge.h"

const QString CommentSeparator = QStringLiteral("----------");

namespace {

bool SameArrow(const DayRecord& a, const DayRecord& b, int arrow) {
  return a.Hit[arrow] == b.Hit[arrow] && a.HittingX[arrow] == b.HittingX[arrow] &&
         a.HittingY[arrow] == b.HittingY[arrow] && a.HittingShow[arrow] == b.HittingShow[arrow];
}

QStringList MergedComment(const QStringList& base, const QStringList& file,
                          const QStringList& window) {
  // When both sides made the same change, this returns one copy, so the last line never doubles
  // identical text.
  if (window == base || window == file) return file;
  if (file == base) return window;
  return file + QStringList{CommentSeparator} + window;
}

}  // namespace

void TakeArrow(DayRecord& into, const DayRecord& from, int arrow) {
  into.Hit[arrow] = from.Hit[arrow];
  into.HittingX[arrow] = from.HittingX[arrow];
  into.HittingY[arrow] = from.HittingY[arrow];
  into.HittingShow[arrow] = from.HittingShow[arrow];
}

DayMerge MergeDay(const DayVersion& base, const DayVersion& file, const DayVersion& window) {
  DayMerge merge;
  merge.merged.record = file.record;
  merge.merged.record.CurrentDate = {};
  merge.merged.record.DayModified = false;
  for (int arrow = 0; arrow < ArrowCount; ++arrow) {
    if (SameArrow(window.record, base.record, arrow) ||
        SameArrow(window.record, file.record, arrow))
      continue;
    // If the base has an arrow not entered, the file a hit and the window a miss, the arrow lands
    // in disagreements.
    if (SameArrow(file.record, base.record, arrow))
      TakeArrow(merge.merged.record, window.record, arrow);
    else
      merge.disagreements.push_back(arrow);
  }
  merge.merged.comment = MergedComment(base.comment, file.comment, window.comment);
  return merge;
}
