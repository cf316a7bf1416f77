#pragma once

#include <QDate>
#include <array>
#include <cstdint>

#include "practice/arrows.h"

// A coordinate of an arrow that has no position.
constexpr std::int32_t NoPosition = -1;

// The one day that the main window shows. The comment is not here: it is the text of
// the comment box, read from there when the day is written. A new record is the cleared
// day: every arrow not entered, without position, not shown.
struct DayRecord {
  std::array<std::int32_t, ArrowCount> Hit{};  // ArrowResult values
  std::array<std::int32_t, ArrowCount> HittingX = NoPositions();
  std::array<std::int32_t, ArrowCount> HittingY = NoPositions();
  std::array<bool, ArrowCount> HittingShow{};  // draw the position
  bool DayModified = false;
  QDate CurrentDate;

  // Every arrow not entered, without position, not shown.
  void ClearArrows();
  bool HasPosition(int index) const { return HittingX[index] >= 0 && HittingY[index] >= 0; }
  bool HasShownPosition(int index) const { return HasPosition(index) && HittingShow[index]; }

 private:
  static constexpr std::array<std::int32_t, ArrowCount> NoPositions() {
    std::array<std::int32_t, ArrowCount> coordinates{};
    coordinates.fill(NoPosition);
    return coordinates;
  }
};

// Where one arrow struck on the target, and whether that is shown.
struct ArrowPosition {
  std::int32_t x = NoPosition;
  std::int32_t y = NoPosition;
  bool shown = false;
  static ArrowPosition Of(const DayRecord& record, int arrow);
  friend bool operator==(const ArrowPosition&, const ArrowPosition&) = default;
};

// Whether two records hold the same four arrays, whatever their dates and flags.
bool SameArrows(const DayRecord& a, const DayRecord& b);
