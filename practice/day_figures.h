#pragma once

#include <array>
#include <cstdint>

#include "practice/arrows.h"
#include "practice/day_record.h"
#include "practice/shown_positions.h"

// Results counted over some arrows. An arrow is entered when it is ○, × or 失; any other
// stored value (a hand-edited day file may hold one) counts as not entered.
struct HitTally {
  int arrows = 0;  // 総本数: entered arrows
  int hits = 0;    // 的中数: ○
  int faults = 0;  // 失

  // 外れ数: × and 失 together.
  int misses() const { return arrows - hits; }
  // 的中率: whole percent, any fraction dropped; 0 while nothing is entered.
  int rate() const { return Percent(hits, arrows); }

  // Counts one arrow by its stored result; without branches, as results come in no order
  // that a branch could guess.
  void Count(std::int32_t result) {
    arrows += IsEntered(result);
    hits += result == arHit;
    faults += result == arFault;
  }

  HitTally& operator+=(const HitTally& other);
  HitTally& operator-=(const HitTally& other);
  friend bool operator==(const HitTally&, const HitTally&) = default;

  // part of whole in whole percent, truncated; 0 when whole is 0.
  static int Percent(std::int64_t part, std::int64_t whole);
};

// What the arrows of a day, or of many days, add up to.
struct ArrowFigures {
  HitTally results;
  // 射順別: [0] is 1本目 of every round, [3] 4本目.
  std::array<HitTally, ArrowsPerRound> byArrow{};
  // 立: the rounds whose four arrows are all entered, by their hits (0 to 4).
  std::array<int, ArrowsPerRound + 1> roundsByHits{};

  int rounds() const;
  // 皆中: rounds of four hits, and their share of rounds() in whole percent, truncated.
  int allHitRounds() const { return roundsByHits[ArrowsPerRound]; }
  int allHitShare() const { return HitTally::Percent(allHitRounds(), rounds()); }

  ArrowFigures& operator+=(const ArrowFigures& other);
};

// Positions summed: enough to find their mean.
struct PositionSum {
  int count = 0;
  std::int64_t x = 0;
  std::int64_t y = 0;

  PositionSum& operator+=(const PositionSum& other) {
    count += other.count;
    x += other.x;
    y += other.y;
    return *this;
  }
};

// One day's figures, which the figures of a period add up.
struct DayFigures : ArrowFigures {
  // 最長連続的中: the longest run of hits in shooting order.
  int longestRun = 0;
  std::array<PositionSum, PositionGroupCount> positionSums{};
};

// The figures of one day: what a day's row of a table or the calendar's mark of a day
// shows (総本数, 的中数, 外れ数, 失, 的中率, 皆中) comes from here, as the period's do.
// RecordedDay::figures() holds them for every day of the history.
DayFigures FiguresOfDay(const DayRecord& record);
// The same for positions already worked out from record.
DayFigures FiguresOfDay(const DayRecord& record, const ShownPositions& positions);
