#include "practice/kept_spreads.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "practice/median_bracket.h"
#include "practice/practice_history.h"

namespace {

// Far above the rounding of a distance on the target, far below a pixel.
constexpr double Tolerance = 1e-6;

// Past this many changed days, a pass over every day costs little more.
size_t MostChangedDays(size_t days) { return std::max<size_t>(16, days / 64); }

// How many ranks a kept bracket holds on either side of a median of count positions: more
// than the changed days' positions can shift it by, and few enough to order quickly.
std::ptrdiff_t KeptRanks(int count) { return std::max(512, count / 64); }

// The index in history.AllDays() of the first of days, a part of it.
size_t FirstIndex(const PracticeHistory& history, std::span<const RecordedDay> days) {
  return size_t(days.data() - history.AllDays().data());
}

// The bracket about a centre that moved by moved, that still has below it every position
// that lay below bracket, and above it every one that lay above.
SpreadBracket Narrowed(SpreadBracket bracket, double moved) {
  const double lo = std::isinf(bracket.lo) ? bracket.lo : std::sqrt(bracket.lo) + moved;
  const double hi = std::isinf(bracket.hi) ? bracket.hi : std::sqrt(bracket.hi) - moved;
  return {std::isinf(lo) ? lo : lo * lo, std::isinf(hi) ? hi : hi < 0 ? -1 : hi * hi};
}

}  // namespace

void KeptSpreads::Find(const PracticeHistory& history, QDate first, QDate last,
                       PositionGroups& groups) {
  if (!FindChanged(history, first, last, groups)) FindAll(history, first, last, groups);
}

void KeptSpreads::FindAll(const PracticeHistory& history, QDate first, QDate last,
                          PositionGroups& groups) {
  const std::span<const RecordedDay> days = history.Days(first, last);
  const SpreadBrackets brackets = FindSpreads(days, groups);
  for (int g = 0; g < PositionGroupCount; ++g) {
    groups_[g] = {groups[g].centre, brackets[g], {}, {}};
    groups_[g].dayStarts.reserve(days.size() + 1);
  }
  days_.clear();
  days_.reserve(days.size());
  const size_t firstIndex = FirstIndex(history, days);
  for (size_t d = 0; d < days.size(); ++d) {
    KeptDay kept{days[d].date(), history.DayRevision(firstIndex + d), {}};
    for (int g = 0; g < PositionGroupCount; ++g) {
      KeptGroup& group = groups_[g];
      group.dayStarts.push_back(std::uint32_t(group.inside.size()));
      days[d].positions().ForEachRunOf(g, [&](std::span<const ShotPosition> run) {
        for (const ShotPosition& position : run) {
          const double squared = SquaredDistance(position, group.centre);
          if (squared < group.bracket.lo)
            ++kept.below[g];
          else if (squared <= group.bracket.hi)
            group.inside.push_back(position);
        }
      });
    }
    days_.push_back(kept);
  }
  for (int g = 0; g < PositionGroupCount; ++g) {
    groups_[g].dayStarts.push_back(std::uint32_t(groups_[g].inside.size()));
    if (groups[g].count > 0) KeepNearMedian(g, groups[g].count);
  }
  first_ = first;
  last_ = last;
  kept_ = true;
}

void KeptSpreads::KeepNearMedian(int g, int count) {
  KeptGroup& group = groups_[g];
  std::vector<double> squared;
  squared.reserve(group.inside.size());
  for (const ShotPosition& position : group.inside)
    squared.push_back(SquaredDistance(position, group.centre));
  std::ptrdiff_t below = 0;
  for (const KeptDay& day : days_) below += day.below[g];
  const std::ptrdiff_t size = std::ptrdiff_t(squared.size());
  const std::ptrdiff_t lowest = (count - 1) / 2 - below - KeptRanks(count);
  const std::ptrdiff_t highest = count / 2 - below + KeptRanks(count);
  std::vector<double> ordered = squared;
  if (lowest > 0) {
    std::nth_element(ordered.begin(), ordered.begin() + lowest, ordered.end());
    group.bracket.lo = ordered[size_t(lowest)];
  }
  if (highest < size - 1) {
    std::nth_element(ordered.begin(), ordered.begin() + highest, ordered.end());
    group.bracket.hi = ordered[size_t(highest)];
  }
  // Those now below the bracket are counted with their day, those above let go.
  size_t kept = 0;
  size_t start = 0;
  for (size_t d = 0; d < days_.size(); ++d) {
    const size_t end = group.dayStarts[d + 1];
    group.dayStarts[d] = std::uint32_t(kept);
    for (size_t i = start; i < end; ++i) {
      if (squared[i] < group.bracket.lo)
        ++days_[d].below[g];
      else if (squared[i] <= group.bracket.hi)
        group.inside[kept++] = group.inside[i];
    }
    start = end;
  }
  group.dayStarts.back() = std::uint32_t(kept);
  group.inside.resize(kept);
  group.inside.shrink_to_fit();
}

bool KeptSpreads::FindChanged(const PracticeHistory& history, QDate first, QDate last,
                              PositionGroups& groups) const {
  if (!kept_ || first != first_ || last != last_) return false;
  const std::span<const RecordedDay> days = history.Days(first, last);
  const size_t firstIndex = FirstIndex(history, days);
  // The kept days that changed or are gone, and the days that changed or are new: both
  // lists are in date order.
  std::vector<bool> gone(days_.size());
  std::vector<size_t> added;
  size_t changed = 0;
  for (size_t k = 0, d = 0; k < days_.size() || d < days.size();) {
    if (d == days.size() || (k < days_.size() && days_[k].date < days[d].date())) {
      gone[k++] = true;
      ++changed;
    } else if (k == days_.size() || days[d].date() < days_[k].date) {
      added.push_back(d++);
      ++changed;
    } else {
      if (days_[k].revision != history.DayRevision(firstIndex + d)) {
        gone[k] = true;
        added.push_back(d);
        ++changed;
      }
      ++k;
      ++d;
    }
  }
  if (changed > MostChangedDays(days.size())) return false;

  std::array<double, PositionGroupCount> spreads{};
  for (int g = 0; g < PositionGroupCount; ++g) {
    if (groups[g].count == 0) continue;
    const KeptGroup& kept = groups_[g];
    const QPointF centre = groups[g].centre;
    const SpreadBracket bracket =
        Narrowed(kept.bracket, QLineF(kept.centre, centre).length() + Tolerance);
    MedianBracket median;
    median.Open(bracket.lo, bracket.hi);
    // The kept positions, in stretches of unchanged days.
    size_t from = 0;
    for (size_t k = 0; k <= days_.size(); ++k) {
      if (k < days_.size() && !gone[k]) {
        median.CountBelow(days_[k].below[g]);
        continue;
      }
      median.Take(std::span(kept.inside)
                      .subspan(kept.dayStarts[from], kept.dayStarts[k] - kept.dayStarts[from]),
                  centre);
      from = k + 1;
    }
    for (const size_t d : added)
      days[d].positions().ForEachRunOf(
          g, [&](std::span<const ShotPosition> run) { median.Take(run, centre); });
    if (!median.HoldsMedianOf(groups[g].count)) return false;
    spreads[g] = median.MedianOf(groups[g].count);
  }
  for (int g = 0; g < PositionGroupCount; ++g)
    if (groups[g].count > 0) groups[g].spread = spreads[g];
  return true;
}
