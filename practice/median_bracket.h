#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "practice/shown_positions.h"

// The median distance of a group of positions from its centre, found without ordering all
// the distances: a bracket keeps those between two squared distances and counts those below.

inline double SquaredDistance(const ShotPosition& position, QPointF centre) {
  const double dx = position.x - centre.x();
  const double dy = position.y - centre.y();
  return dx * dx + dy * dy;
}

// The squared distances of a group from lo to hi, and how many lie below lo. It holds the
// median when the middle ranks fall inside.
class MedianBracket {
 public:
  static constexpr double Infinity = std::numeric_limits<double>::infinity();

  void Open(double lo, double hi) {
    lo_ = lo;
    hi_ = hi;
    below_ = 0;
    kept_ = 0;
  }
  double lo() const { return lo_; }
  double hi() const { return hi_; }
  // Counts distances known to lie below lo without looking at them.
  void CountBelow(int count) { below_ += count; }
  // Takes the squared distances of positions from centre. Without a branch on them: they
  // come in no order that a branch could guess.
  void Take(std::span<const ShotPosition> positions, QPointF centre) {
    if (room_ < kept_ + positions.size()) Grow(kept_ + positions.size());
    const double lo = lo_;
    const double hi = hi_;
    int below = below_;
    size_t kept = kept_;
    double* const inside = inside_.get();
    for (const ShotPosition& position : positions) {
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
