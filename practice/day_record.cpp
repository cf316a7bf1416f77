#include "practice/day_record.h"

void DayRecord::ClearArrows() {
  Hit.fill(arNone);
  HittingX.fill(-1);
  HittingY.fill(-1);
  HittingShow.fill(false);
}
