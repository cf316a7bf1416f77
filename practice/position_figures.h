#pragma once

#include <QPointF>
#include <array>
#include <optional>
#include <span>

#include "practice/day_figures.h"
#include "practice/figures_day.h"
#include "practice/recorded_day.h"

// 矢所 of a group of positions. Distances are in pixels of the target picture; Cm()
// turns them into centimetres on the target.
struct PositionFigures {
  int count = 0;
  // The rest holds only when count > 0.
  QPointF centre;     // the group centre: the mean position
  double offset = 0;  // from TargetCentre to the group centre
  // The hour (1 to 12; 12 up, 3 to the right) nearest to the direction of the group
  // centre seen from TargetCentre; a direction halfway between two hours takes the later
  // one. None when the offset is 0.
  std::optional<int> clock;
  // The median distance of the positions from the group centre: the radius that holds
  // half of them. Of an even count, the mean of the two middle distances.
  double spread = 0;

  static double Cm(double pixels);
};

// 矢所 of a period: all shown positions, split by 的中 and 外れ (an arrow not entered is
// in neither), and by the arrow of the round ([0] is 1本目).
struct PeriodPositions {
  PositionFigures all;
  PositionFigures hits;
  PositionFigures misses;
  std::array<PositionFigures, ArrowsPerRound> byArrow;
};

// The count, centre, offset and clock of the positions that sum holds; their spread, which
// takes a pass over the positions themselves, is left at 0.
PositionFigures CentreOfPositions(const PositionSum& sum);

// The figures of each position group, [pgAll] to [pgFirstArrow + 3].
using PositionGroups = std::array<PositionFigures, PositionGroupCount>;

// The groups of sums (the days' positionSums added up), without their spreads.
PositionGroups CentresOfGroups(const std::array<PositionSum, PositionGroupCount>& sums);
// Where a group's median was found: the squared distances from lo to hi, both included
// (infinite where open), held its middle ranks.
struct SpreadBracket {
  double lo;
  double hi;
};
using SpreadBrackets = std::array<SpreadBracket, PositionGroupCount>;
// Fills in the spreads of groups (CentresOfGroups of the days' sums) from the days' positions.
SpreadBrackets FindSpreads(std::span<const RecordedDay> days, PositionGroups& groups);
// The groups as a period's figures.
PeriodPositions PeriodPositionsOf(const PositionGroups& groups);

// sums: the days' positionSums added up.
PeriodPositions FiguresOfPositions(std::span<const RecordedDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums);
PeriodPositions FiguresOfPositions(std::span<const FiguresDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums);
