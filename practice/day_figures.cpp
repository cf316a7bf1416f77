#include "practice/day_figures.h"

#include <algorithm>
#include <numeric>

namespace {

// The result of an arrow as the figures see it: anything but ○, × and 失 is not entered.
std::uint8_t Entered(std::int32_t result) {
  return result == arHit || result == arMiss || result == arFault ? std::uint8_t(result)
                                                                  : std::uint8_t(arNone);
}

}  // namespace

int HitTally::Percent(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? int(part * 100 / whole) : 0;
}

HitTally& HitTally::operator+=(const HitTally& other) {
  arrows += other.arrows;
  hits += other.hits;
  faults += other.faults;
  return *this;
}

int ArrowFigures::rounds() const {
  return std::accumulate(roundsByHits.begin(), roundsByHits.end(), 0);
}

ArrowFigures& ArrowFigures::operator+=(const ArrowFigures& other) {
  results += other.results;
  for (int k = 0; k < ArrowsPerRound; ++k) byArrow[k] += other.byArrow[k];
  for (size_t hits = 0; hits < roundsByHits.size(); ++hits)
    roundsByHits[hits] += other.roundsByHits[hits];
  return *this;
}

DayFigures FiguresOfDay(const DayRecord& record) {
  DayFigures figures;
  int run = 0;
  for (int round = 0; round < RoundCount; ++round) {
    int entered = 0;
    int hits = 0;
    for (int k = 0; k < ArrowsPerRound; ++k) {
      const std::uint8_t result = Entered(record.Hit[round * ArrowsPerRound + k]);
      run = result == arHit ? run + 1 : 0;  // a miss and an arrow not entered both end a run
      figures.longestRun = std::max(figures.longestRun, run);
      if (result == arNone) continue;
      HitTally& tally = figures.byArrow[k];
      ++tally.arrows;
      tally.hits += result == arHit;
      tally.faults += result == arFault;
      ++entered;
      hits += result == arHit;
    }
    if (entered == ArrowsPerRound) ++figures.roundsByHits[hits];
  }
  for (const HitTally& tally : figures.byArrow) figures.results += tally;
  for (const ShotPosition& position : ShownPositions(record)) {
    ForEachGroupOf(position, [&](int group) {
      PositionSum& sum = figures.positionSums[group];
      ++sum.count;
      sum.x += position.x;
      sum.y += position.y;
    });
  }
  return figures;
}

std::vector<ShotPosition> ShownPositions(const DayRecord& record) {
  std::vector<ShotPosition> positions;
  for (int i = 0; i < ArrowCount; ++i) {
    if (record.HasShownPosition(i))
      positions.push_back(
          {record.HittingX[i], record.HittingY[i], std::uint8_t(i), Entered(record.Hit[i])});
  }
  return positions;
}
