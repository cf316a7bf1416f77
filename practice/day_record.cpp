#include "practice/day_record.h"

void DayRecord::ClearArrows() {
  Hit.fill(arNone);
  HittingX.fill(NoPosition);
  HittingY.fill(NoPosition);
  HittingShow.fill(false);
}
