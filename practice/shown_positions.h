#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "practice/arrows.h"
#include "practice/day_record.h"

// The groups of positions that the figures tell apart: all of them, those of 的中 and of
// 外れ, and those of each arrow of the round.
enum PositionGroup : int { pgAll, pgHits, pgMisses, pgFirstArrow };
constexpr int PositionGroupCount = pgFirstArrow + ArrowsPerRound;

// The shown position of an arrow: where it struck. Which arrow it was and what became of
// it are told by the run it is in.
struct ShotPosition {
  std::int32_t x;
  std::int32_t y;
};

// The arrows of a day that have a position and its show flag, in runs: for each arrow of
// the round (1本目 first), those of 的中, then of 外れ, then of arrows not entered, each
// run in arrow order. So every position group is one run or a few.
class ShownPositions {
 public:
  enum Kind { Hits, Misses, NotEntered, KindCount };  // 外れ: × and 失

  explicit ShownPositions(const DayRecord& record);

  std::span<const ShotPosition> all() const { return positions_; }

  // Calls visit(std::span<const ShotPosition>) with each run of a group. An arrow not
  // entered is in pgAll and in its arrow's group only.
  template <typename Visit>
  void ForEachRunOf(int group, Visit visit) const {
    if (group == pgAll) {
      visit(all());
    } else if (group == pgHits || group == pgMisses) {
      for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
        visit(Runs(RunOf(arrow, group == pgHits ? Hits : Misses), 1));
    } else {
      visit(Runs(RunOf(group - pgFirstArrow, Hits), KindCount));
    }
  }

  // Calls visit(Kind, std::span<const ShotPosition>) with each run, in the order of all().
  template <typename Visit>
  void ForEachRun(Visit visit) const {
    for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
      for (int kind = Hits; kind < KindCount; ++kind)
        visit(Kind(kind), Runs(RunOf(arrow, Kind(kind)), 1));
  }

 private:
  static int RunOf(int arrowOfRound, Kind kind) { return arrowOfRound * KindCount + kind; }
  std::span<const ShotPosition> Runs(int first, int count) const {
    return std::span(positions_).subspan(starts_[first], starts_[first + count] - starts_[first]);
  }

  std::vector<ShotPosition> positions_;
  std::array<std::uint8_t, ArrowsPerRound * KindCount + 1> starts_{};
};
