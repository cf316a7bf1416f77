#include "practice/position_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

// The median of squared distances, as a distance; reorders them.
double MedianDistance(std::vector<double>& squared) {
  const auto middle = squared.begin() + squared.size() / 2;
  std::nth_element(squared.begin(), middle, squared.end());
  const double upper = std::sqrt(*middle);
  if (squared.size() % 2 != 0) return upper;
  return (std::sqrt(*std::max_element(squared.begin(), middle)) + upper) / 2;
}

}  // namespace

double PositionFigures::Cm(double pixels) { return pixels / TargetPixelsPerCm; }

PeriodPositions FiguresOfPositions(std::span<const RecordedDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums) {
  std::array<PositionFigures, PositionGroupCount> groups;
  std::array<std::vector<double>, PositionGroupCount> squared;
  for (int g = 0; g < PositionGroupCount; ++g) {
    PositionFigures& group = groups[g];
    const PositionSum& sum = sums[g];
    group.count = sum.count;
    if (sum.count == 0) continue;
    group.centre = QPointF(double(sum.x) / sum.count, double(sum.y) / sum.count);
    // Exact in integers: the centre is the target's when the sums are.
    const std::int64_t dx = sum.x - std::int64_t(TargetCentre.x()) * sum.count;
    const std::int64_t dy = sum.y - std::int64_t(TargetCentre.y()) * sum.count;
    group.offset = std::hypot(double(dx), double(dy)) / sum.count;
    group.clock = ClockOf(double(dx), double(dy));
    squared[g].reserve(size_t(sum.count));
  }
  for (const RecordedDay& day : days) {
    for (const ShotPosition& position : day.positions()) {
      ForEachGroupOf(position, [&](int g) {
        const double dx = position.x - groups[g].centre.x();
        const double dy = position.y - groups[g].centre.y();
        squared[g].push_back(dx * dx + dy * dy);
      });
    }
  }
  for (int g = 0; g < PositionGroupCount; ++g)
    if (groups[g].count > 0) groups[g].spread = MedianDistance(squared[g]);

  PeriodPositions positions{groups[pgAll], groups[pgHits], groups[pgMisses], {}};
  for (int k = 0; k < ArrowsPerRound; ++k) positions.byArrow[k] = groups[pgFirstArrow + k];
  return positions;
}
