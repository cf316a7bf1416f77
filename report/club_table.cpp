/*
 * Turns the tallies of a period into rows of cells, each with a text to show and a number to sort
 * by. ClubTableRows gets the period and the one before it from CompareWithPreviousPeriod, has
 * ClubTableRowOf make a row for each member, and adds the club's row last. Both lists of heads
 * follow the order of ClubColumn, so a new column needs a place in the enum, in both lists and in
 * ClubTableRowOf.
 */
#include "report/club_table.h"

#include <QCoreApplication>

namespace {

ClubTableCell Count(int value) { return {QString::number(value), double(value)}; }

ClubTableCell Rate(const HitTally& tally) {
  // Sorting by -1 keeps a missing rate apart from a real 0％ and below it.
  if (tally.arrows == 0) return {QStringLiteral("—"), -1};
  return {QStringLiteral("%1％").arg(tally.rate()), double(tally.rate())};
}

ClubTableCell Change(std::optional<int> points) {
  // A change lies between -100 and 100 points, so -1000 sorts a missing one below the deepest
  // fall.
  if (!points) return {QStringLiteral("—"), -1000};
  const QString arrow = *points > 0   ? QStringLiteral("↑")
                        : *points < 0 ? QStringLiteral("↓")
                                      : QStringLiteral("→");
  // The arrow replaces the sign in the text only: from 62％ to 57％ the cell reads "↓5" and sorts by
  // -5.
  return {arrow + QString::number(std::abs(*points)), double(*points)};
}

}  // namespace

QStringList ClubTableHeads() {
  return {QCoreApplication::translate("ClubTable", "部員"),
          QCoreApplication::translate("ClubTable", "練習日数"),
          QCoreApplication::translate("ClubTable", "本数"),
          QCoreApplication::translate("ClubTable", "的中"),
          QCoreApplication::translate("ClubTable", "的中率"),
          QCoreApplication::translate("ClubTable", "1本目"),
          QCoreApplication::translate("ClubTable", "2本目"),
          QCoreApplication::translate("ClubTable", "3本目"),
          QCoreApplication::translate("ClubTable", "4本目"),
          QCoreApplication::translate("ClubTable", "皆中"),
          QCoreApplication::translate("ClubTable", "最長連続"),
          QCoreApplication::translate("ClubTable", "前期間比")};
}

QStringList ClubTableShortHeads() {
  return {QCoreApplication::translate("ClubTable", "部員"),
          QCoreApplication::translate("ClubTable", "日数"),
          QCoreApplication::translate("ClubTable", "本数"),
          QCoreApplication::translate("ClubTable", "的中"),
          QCoreApplication::translate("ClubTable", "的中率"),
          QCoreApplication::translate("ClubTable", "1本"),
          QCoreApplication::translate("ClubTable", "2本"),
          QCoreApplication::translate("ClubTable", "3本"),
          QCoreApplication::translate("ClubTable", "4本"),
          QCoreApplication::translate("ClubTable", "皆中"),
          QCoreApplication::translate("ClubTable", "連続"),
          QCoreApplication::translate("ClubTable", "前期比")};
}

ClubTableRow ClubTableRowOf(const QString& name, const PeriodTallies& figures,
                            const PeriodTallies& previous) {
  ClubTableRow row;
  // The name's order is not known for a single row; ClubTableRows sets it afterwards.
  row[ccName] = {name, 0};
  row[ccDays] = Count(figures.practiceDays);
  row[ccArrows] = Count(figures.results.arrows);
  row[ccHits] = Count(figures.results.hits);
  row[ccRate] = Rate(figures.results);
  // Fills columns 5 to 8; the enum leaves these four free by setting ccAllHitRounds to
  // ccFirstArrow + 4.
  for (int arrow = 0; arrow < 4; ++arrow) row[ccFirstArrow + arrow] = Rate(figures.byArrow[arrow]);
  row[ccAllHitRounds] = Count(figures.allHitRounds());
  row[ccLongestRun] = Count(figures.longestRun.hits);
  row[ccRateChange] = Change(RateChange(previous.results, figures.results));
  return row;
}

std::vector<ClubTableRow> ClubTableRows(const ClubRecord& record, QDate first, QDate last) {
  const auto [now, previous] = CompareWithPreviousPeriod(record, first, last);
  std::vector<ClubTableRow> rows;
  for (size_t m = 0; m < now.members.size(); ++m) {
    rows.push_back(ClubTableRowOf(record.members()[m].name, now.members[m], previous.members[m]));
    rows.back()[ccName].order = double(m);
  }
  rows.push_back(
      ClubTableRowOf(QCoreApplication::translate("ClubTable", "部"), now.club, previous.club));
  // The club's row is counted already: after three members with 0, 1 and 2 it gets 4, which sorts
  // it behind them.
  rows.back()[ccName].order = double(rows.size());
  return rows;
}
