#include "practice/day_record.h"

void DayRecord::ClearArrows() {
  const DayRecord cleared;
  Hit = cleared.Hit;
  HittingX = cleared.HittingX;
  HittingY = cleared.HittingY;
  HittingShow = cleared.HittingShow;
}
