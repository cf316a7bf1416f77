#include "practice/position_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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

using Centres = std::array<QPointF, PositionGroupCount>;
using Run = std::span<const ShotPosition>;

double SquaredDistance(const ShotPosition& position, QPointF centre) {
  const double dx = position.x - centre.x();
  const double dy = position.y - centre.y();
  return dx * dx + dy * dy;
}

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

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The squared distances of a group from lo to hi, and how many lie below lo. It holds the
// median when the middle ranks fall inside.
class Bracket {
 public:
  void Open(double lo, double hi) {
    lo_ = lo;
    hi_ = hi;
    below_ = 0;
    kept_ = 0;
  }
  // Takes the squared distances of a run from centre. Without a branch on them: they come
  // in no order that a branch could guess.
  void Take(Run run, QPointF centre) {
    if (room_ < kept_ + run.size()) Grow(kept_ + run.size());
    const double lo = lo_;
    const double hi = hi_;
    int below = below_;
    size_t kept = kept_;
    double* const inside = inside_.get();
    for (const ShotPosition& position : run) {
      const double squared = SquaredDistance(position, centre);
      below += squared < lo;
      inside[kept] = squared;  // kept only when it lies inside
      kept += (squared >= lo) & (squared <= hi);
    }
    below_ = below;
    kept_ = kept;
  }
  bool HoldsMedianOf(int count) const {
    return below_ <= (count - 1) / 2 && count / 2 < below_ + int(kept_);
  }
  // The median distance of all count values; reorders those inside.
  double MedianOf(int count) {
    double* const begin = inside_.get();
    const auto upper = begin + (count / 2 - below_);
    std::nth_element(begin, upper, begin + kept_);
    if (count % 2 != 0) return std::sqrt(*upper);
    return (std::sqrt(*std::max_element(begin, upper)) + std::sqrt(*upper)) / 2;
  }

 private:
  double lo_ = -Infinity;
  double hi_ = Infinity;
  int below_ = 0;
  size_t kept_ = 0;
  // Room for room_ distances, of which the first kept_ are those inside. Left unwritten
  // until used: of a long period, most of the room that its growth leaves is never touched,
  // and costs no memory.
  std::unique_ptr<double[]> inside_;
  size_t room_ = 0;

  void Grow(size_t needed) {
    const size_t room = std::max(2 * room_, needed);
    auto grown = std::make_unique_for_overwrite<double[]>(room);
    std::copy_n(inside_.get(), kept_, grown.get());
    inside_ = std::move(grown);
    room_ = room;
  }
};

using Brackets = std::array<Bracket, PositionGroupCount>;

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
template <typename Day>
void FindSpreads(std::span<const Day> days,
                 std::array<PositionFigures, PositionGroupCount>& groups) {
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
  for (int g = 0; g < PositionGroupCount; ++g)
    if (counts[g] > 0) groups[g].spread = brackets[g].MedianOf(counts[g]);
}

template <typename Day>
PeriodPositions PositionsOf(std::span<const Day> days,
                            const std::array<PositionSum, PositionGroupCount>& sums) {
  std::array<PositionFigures, PositionGroupCount> groups;
  for (int g = 0; g < PositionGroupCount; ++g) groups[g] = CentreOfPositions(sums[g]);
  FindSpreads(days, groups);
  PeriodPositions positions{groups[pgAll], groups[pgHits], groups[pgMisses], {}};
  for (int k = 0; k < ArrowsPerRound; ++k) positions.byArrow[k] = groups[pgFirstArrow + k];
  return positions;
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

PeriodPositions FiguresOfPositions(std::span<const RecordedDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums) {
  return PositionsOf(days, sums);
}

PeriodPositions FiguresOfPositions(std::span<const FiguresDay> days,
                                   const std::array<PositionSum, PositionGroupCount>& sums) {
  return PositionsOf(days, sums);
}
