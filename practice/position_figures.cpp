#include "practice/position_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "practice/median_bracket.h"
#include "practice/target_geometry.h"

namespace {

// The hour of a direction from the target's centre; y grows downward.
std::optional<int> ClockOf(double dx, double dy) {
  if (dx == 0 && dy == 0) return std::nullopt;
  double hours = std::atan2(dx, -dy) * 6 / std::numbers::pi;  // clockwise from up
  if (hours < 0) hours += 12;
  // Halfway between two hours takes the later one, whatever the rounding error.
  constexpr double Tolerance = 1e-9;
  const int hour = int(std::floor(hours + 0.5 + Tolerance)) % 12;
  return hour == 0 ? 12 : hour;
}

using Centres = std::array<QPointF, PositionGroupCount>;
using Run = std::span<const ShotPosition>;
using Brackets = std::array<MedianBracket, PositionGroupCount>;
constexpr double Infinity = MedianBracket::Infinity;

// Calls visit(group, run) for each run of positions of the groups asked for, in every
// stride-th day. Day by day: a day's positions are read from memory once for all groups.
template <typename Day, typename Visit>
void ForEachRun(std::span<const Day> days, size_t stride,
                const std::array<bool, PositionGroupCount>& asked, Visit visit) {
  for (size_t d = 0; d < days.size(); d += stride) {
    for (int g = 0; g < PositionGroupCount; ++g)
      if (asked[g]) days[d].positions().ForEachRunOf(g, [&](Run run) { visit(g, run); });
  }
}

// A sample of about this many days brackets the medians of a long period, so that only
// the distances near them are ordered, not all of them.
constexpr size_t SampleDays = 128;
constexpr size_t SmallestSample = 256;

template <typename Day>
void OpenSampledBrackets(std::span<const Day> days, const Centres& centres,
                         const std::array<int, PositionGroupCount>& counts, Brackets& brackets) {
  std::array<bool, PositionGroupCount> asked;
  for (int g = 0; g < PositionGroupCount; ++g) asked[g] = counts[g] > 0;
  std::array<std::vector<double>, PositionGroupCount> samples;
  const size_t stride = days.size() / SampleDays;
  if (stride >= 2) {
    ForEachRun(days, stride, asked, [&](int g, Run run) {
      for (const ShotPosition& position : run)
        samples[g].push_back(SquaredDistance(position, centres[g]));
    });
  }
  for (int g = 0; g < PositionGroupCount; ++g) {
    std::vector<double>& sample = samples[g];
    double lo = -Infinity;
    double hi = Infinity;
    // Well beyond the spread of a sample's median rank: a miss costs only another pass.
    const size_t margin = size_t(4 * std::sqrt(double(sample.size()))) + 8;
    const size_t middle = sample.size() / 2;
    if (sample.size() >= SmallestSample && middle >= margin) {
      std::nth_element(sample.begin(), sample.begin() + (middle - margin), sample.end());
      lo = sample[middle - margin];
    }
    if (sample.size() >= SmallestSample && middle + margin < sample.size()) {
      std::nth_element(sample.begin(), sample.begin() + (middle + margin), sample.end());
      hi = sample[middle + margin];
    }
    if (asked[g]) brackets[g].Open(lo, hi);
  }
}

// Fills in the groups' spreads: the median distance of their positions from the centre.
// Returns, for each group, the squared distances between which its median was found.
template <typename Day>
SpreadBrackets SpreadsOf(std::span<const Day> days, PositionGroups& groups) {
  Centres centres;
  std::array<int, PositionGroupCount> counts;
  std::array<bool, PositionGroupCount> asked;
  for (int g = 0; g < PositionGroupCount; ++g) {
    centres[g] = groups[g].centre;
    counts[g] = groups[g].count;
    asked[g] = counts[g] > 0;
  }
  Brackets brackets;
  OpenSampledBrackets(days, centres, counts, brackets);
  const auto take = [&](int g, Run run) { brackets[g].Take(run, centres[g]); };
  ForEachRun(days, 1, asked, take);
  // A bracket that missed its median opens to everything, and its distances come again.
  bool missed = false;
  for (int g = 0; g < PositionGroupCount; ++g) {
    asked[g] = counts[g] > 0 && !brackets[g].HoldsMedianOf(counts[g]);
    if (asked[g]) brackets[g].Open(-Infinity, Infinity);
    missed = missed || asked[g];
  }
  if (missed) ForEachRun(days, 1, asked, take);
  SpreadBrackets found;
  for (int g = 0; g < PositionGroupCount; ++g) {
    if (counts[g] > 0) groups[g].spread = brackets[g].MedianOf(counts[g]);
    found[g] = {brackets[g].lo(), brackets[g].hi()};
  }
  return found;
}

template <typename Day>
PeriodPositions PositionsOf(std::span<const Day> days,
                            const std::array<PositionSum, PositionGroupCount>& sums) {
  PositionGroups groups = CentresOfGroups(sums);
  SpreadsOf(days, groups);
  return PeriodPositionsOf(groups);
}

}  // namespace

double PositionFigures::Cm(double pixels) { return pixels / TargetPixelsPerCm; }

PositionFigures CentreOfPositions(const PositionSum& sum) {
  PositionFigures group;
  group.count = sum.count;
  if (sum.count == 0) return group;
  group.centre = QPointF(double(sum.x) / sum.count, double(sum.y) / sum.count);
  // Exact in integers: the centre is the target's when the sums are.
  const std::int64_t dx = sum.x - std::int64_t(TargetCentre.x()) * sum.count;
  const std::int64_t dy = sum.y - std::int64_t(TargetCentre.y()) * sum.count;
  group.offset = std::hypot(double(dx), double(dy)) / sum.count;
  group.clock = ClockOf(double(dx), double(dy));
  return group;
}

PositionGroups CentresOfGroups(const std::array<PositionSum, PositionGroupCount>& sums) {
  PositionGroups groups;
  for (int g = 0; g < PositionGroupCount; ++g) groups[g] = CentreOfPositions(sums[g]);
  return groups;
}

SpreadBrackets FindSpreads(std::span<const RecordedDay> days, PositionGroups& groups) {
  return SpreadsOf(days, groups);
}

PeriodPositions PeriodPositionsOf(const PositionGroups& groups) {
  PeriodPositions positions{groups[pgAll], groups[pgHits], groups[pgMisses], {}};
  for (int k = 0; k < ArrowsPerRound; ++k) positions.byArrow[k] = groups[pgFirstArrow + k];
  return positions;
}

PeriodPositions FiguresOfPositions(std::span<const RecordedDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums) {
  return PositionsOf(days, sums);
}

PeriodPositions FiguresOfPositions(std::span<const FiguresDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums) {
  return PositionsOf(days, sums);
}
