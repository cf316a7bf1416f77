#pragma once

#include <QDate>
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

#include "practice/position_figures.h"

class PracticeHistory;

// The spreads of a period's position groups, kept from one call to the next: after a day
// of the period was written or edited, they are found again from that day's positions and
// from those that lay near the medians, not from every position of the period. The spreads
// are exactly those that FindSpreads finds over all the days.
//
// A position that lay below a median's bracket by a distance d lies within d + m of the
// new centre, when the centre moved by m; so the bracket, widened by m, still has it
// below, and the same above. Each call checks that the widened bracket holds the median
// ranks; when it does not, or when many days changed, everything is worked out again.
class KeptSpreads {
 public:
  // Fills in the spreads of groups: CentresOfGroups of the sums of the history's days from
  // first to last.
  void Find(const PracticeHistory& history, QDate first, QDate last, PositionGroups& groups);

 private:
  // A day of the period as it was when everything was worked out last.
  struct KeptDay {
    QDate date;
    std::uint64_t revision;                     // PracticeHistory::DayRevision
    std::array<int, PositionGroupCount> below;  // its positions below each group's bracket
  };
  // A group's bracket about its centre then, and its positions that lay inside, day by day.
  struct KeptGroup {
    QPointF centre;
    SpreadBracket bracket;
    std::vector<ShotPosition> inside;
    std::vector<std::uint32_t> dayStarts;  // where each kept day's positions begin in inside
  };

  // Works out the spreads from every day and keeps what the next call needs.
  void FindAll(const PracticeHistory& history, QDate first, QDate last, PositionGroups& groups);
  // Narrows group g's bracket to KeptRanks about its median, of count positions.
  void KeepNearMedian(int g, int count);
  // From the kept positions and the days that changed; false when that cannot tell.
  bool FindChanged(const PracticeHistory& history, QDate first, QDate last,
                   PositionGroups& groups) const;

  QDate first_;
  QDate last_;
  std::vector<KeptDay> days_;  // date order; empty until the first call
  std::array<KeptGroup, PositionGroupCount> groups_;
  bool kept_ = false;
};
