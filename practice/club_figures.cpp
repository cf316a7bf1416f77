/*
 * Joins the members' figures into the club's: tallies are added up member by member, while
 * practice days and the longest run are worked out apart, as sums would be wrong for them. For the
 * whole period's figures the members' days are also merged into one list by date.
 */
#include "practice/club_figures.h"

#include <algorithm>

PeriodTallies ClubTalliesOf(const std::vector<PeriodTallies>& members,
                            const std::vector<std::span<const FiguresDay>>& memberDays) {
  PeriodTallies club;
  for (const PeriodTallies& member : members) {
    club += member;
    const LongestRun& run = member.longestRun;
    // A full tie keeps the member met first. Runs of 12 hits on 3 May and on 1 May give the one on
    // 1 May.
    if (run.hits > club.longestRun.hits ||
        (run.hits > 0 && run.hits == club.longestRun.hits && run.date < club.longestRun.date))
      club.longestRun = run;
  }
  std::vector<QDate> practised;
  for (const std::span<const FiguresDay> days : memberDays)
    for (const FiguresDay& day : days)
      if (day.figures().results.arrows > 0) practised.push_back(day.date());
  std::sort(practised.begin(), practised.end());
  // unique needs the sorted dates: 1, 1 and 2 May count as two days.
  club.practiceDays = int(std::unique(practised.begin(), practised.end()) - practised.begin());
  return club;
}

PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const FiguresDay>>& memberDays) {
  std::vector<PeriodTallies> members;
  std::vector<FiguresDay> days;
  for (const std::span<const FiguresDay> member : memberDays) {
    members.push_back(TalliesOfPeriod(member));
    days.insert(days.end(), member.begin(), member.end());
  }
  // Stable, so that days of one date stay in the members' order.
  std::stable_sort(days.begin(), days.end(),
                   [](const FiguresDay& a, const FiguresDay& b) { return a.date() < b.date(); });
  return FiguresOfPeriod(first, last, std::span<const FiguresDay>(days),
                         ClubTalliesOf(members, memberDays));
}

PeriodFigures ClubFiguresOfPeriod(QDate first, QDate last,
                                  const std::vector<std::span<const RecordedDay>>& memberDays) {
  // Owns the converted days; the spans passed on below point into it.
  std::vector<std::vector<FiguresDay>> held;
  for (const std::span<const RecordedDay> member : memberDays)
    held.emplace_back(member.begin(), member.end());
  return ClubFiguresOfPeriod(first, last,
                             std::vector<std::span<const FiguresDay>>(held.begin(), held.end()));
}
