/*
 * Clears and compares a day's four parallel arrays, in which one index means the same arrow, and
 * picks single positions from them.
 */
#include "practice/day_record.h"

// CurrentDate and DayModified keep their values.
void DayRecord::ClearArrows() {
  Hit.fill(arNone);
  HittingX.fill(NoPosition);
  HittingY.fill(NoPosition);
  HittingShow.fill(false);
}

bool SameArrows(const DayRecord& a, const DayRecord& b) {
  return a.Hit == b.Hit && a.HittingX == b.HittingX && a.HittingY == b.HittingY &&
         a.HittingShow == b.HittingShow;
}

ArrowPosition ArrowPosition::Of(const DayRecord& record, int arrow) {
  return {record.HittingX[arrow], record.HittingY[arrow], record.HittingShow[arrow]};
}
