/*
 * Turns a day's stored results into figures in one pass over its rounds, counting by place in the
 * round, by hits per round and by run. The day's totals are then added up from the four tallies by
 * place, so the two agree. Shown positions are summed separately, group by group.
 */
#include "practice/day_figures.h"

#include <algorithm>
#include <numeric>

int HitTally::Percent(std::int64_t part, std::int64_t whole) {
  // Multiplied before dividing: 2 of 3 gives 200 / 3 = 66, where dividing first would give 0.
  return whole > 0 ? int(part * 100 / whole) : 0;
}

HitTally& HitTally::operator+=(const HitTally& other) {
  arrows += other.arrows;
  hits += other.hits;
  faults += other.faults;
  return *this;
}

HitTally& HitTally::operator-=(const HitTally& other) {
  arrows -= other.arrows;
  hits -= other.hits;
  faults -= other.faults;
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
  return FiguresOfDay(record, ShownPositions(record));
}

DayFigures FiguresOfDay(const DayRecord& record, const ShownPositions& positions) {
  // Counted without branching on the results, as HitTally::Count does.
  DayFigures figures;
  // Kept outside the loop over rounds, so hits that end one round and begin the next form one run.
  int run = 0;
  for (int round = 0; round < RoundCount; ++round) {
    int entered = 0;
    int hits = 0;
    for (int k = 0; k < ArrowsPerRound; ++k) {
      const std::uint32_t result = record.Hit[round * ArrowsPerRound + k];
      const bool hit = result == arHit;
      figures.byArrow[k].Count(std::int32_t(result));
      entered += IsEntered(std::int32_t(result));
      hits += hit;
      run = (run + 1) * hit;  // a miss and an arrow not entered both end a run
      figures.longestRun = std::max(figures.longestRun, run);
    }
    // Adds 1 for a full round alone: three hits with the fourth arrow not entered add 0 to
    // roundsByHits[3].
    figures.roundsByHits[hits] += entered == ArrowsPerRound;
  }
  for (const HitTally& tally : figures.byArrow) figures.results += tally;
  for (int group = 0; group < PositionGroupCount; ++group) {
    PositionSum& sum = figures.positionSums[group];
    positions.ForEachRunOf(group, [&sum](std::span<const ShotPosition> run) {
      for (const ShotPosition& position : run) {
        ++sum.count;
        sum.x += position.x;
        sum.y += position.y;
      }
    });
  }
  return figures;
}
