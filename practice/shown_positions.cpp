#include "practice/shown_positions.h"

ShownPositions::ShownPositions(const DayRecord& record) {
  // A counting sort into the runs, which keeps arrow order within each.
  std::array<ShotPosition, ArrowCount> shown;
  std::array<std::uint8_t, ArrowCount> runOf;
  int count = 0;
  for (int i = 0; i < ArrowCount; ++i) {
    if (!record.HasShownPosition(i)) continue;
    // By table, not by branches: results come in no order a branch could guess.
    constexpr std::array<Kind, 4> KindOfResult{NotEntered, Hits, Misses, Misses};
    const std::uint32_t result = std::uint32_t(record.Hit[i]) < 4 ? record.Hit[i] : arNone;
    const Kind kind = KindOfResult[result];
    shown[count] = {record.HittingX[i], record.HittingY[i]};
    runOf[count] = std::uint8_t(RunOf(i % ArrowsPerRound, kind));
    ++starts_[runOf[count] + 1];
    ++count;
  }
  for (size_t run = 1; run < starts_.size(); ++run) starts_[run] += starts_[run - 1];
  positions_.resize(size_t(count));
  std::array<std::uint8_t, ArrowsPerRound * KindCount> next;
  std::copy(starts_.begin(), starts_.end() - 1, next.begin());
  for (int n = 0; n < count; ++n) positions_[next[runOf[n]]++] = shown[n];
}
