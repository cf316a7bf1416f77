#pragma once

#include <QDate>
#include <array>
#include <cstdint>

#include "practice/arrows.h"

// The one day that the main window shows. The comment is not here: it is the text of
// the comment box, read from there when the day is written.
struct DayRecord {
  std::array<std::int32_t, ArrowCount> Hit{};       // ArrowResult values
  std::array<std::int32_t, ArrowCount> HittingX{};  // -1: no position
  std::array<std::int32_t, ArrowCount> HittingY{};  // -1: no position
  std::array<bool, ArrowCount> HittingShow{};       // draw the position
  bool DayModified = false;
  QDate CurrentDate;

  // Every arrow not entered, without position, not shown.
  void ClearArrows();
  bool HasPosition(int index) const { return HittingX[index] >= 0 && HittingY[index] >= 0; }
  bool HasShownPosition(int index) const { return HasPosition(index) && HittingShow[index]; }
};
