#include "report/club_table.h"

namespace {

ClubTableCell Count(int value) { return {QString::number(value), double(value)}; }

ClubTableCell Rate(const HitTally& tally) {
  if (tally.arrows == 0) return {QStringLiteral("—"), -1};
  return {QStringLiteral("%1％").arg(tally.rate()), double(tally.rate())};
}

ClubTableCell Change(std::optional<int> points) {
  if (!points) return {QStringLiteral("—"), -1000};
  const QString arrow = *points > 0   ? QStringLiteral("↑")
                        : *points < 0 ? QStringLiteral("↓")
                                      : QStringLiteral("→");
  return {arrow + QString::number(std::abs(*points)), double(*points)};
}

}  // namespace

QStringList ClubTableHeads() {
  return {QStringLiteral("部員"),  QStringLiteral("練習日数"), QStringLiteral("本数"),
          QStringLiteral("的中"),  QStringLiteral("的中率"),   QStringLiteral("1本目"),
          QStringLiteral("2本目"), QStringLiteral("3本目"),    QStringLiteral("4本目"),
          QStringLiteral("皆中"),  QStringLiteral("最長連続"), QStringLiteral("前期間比")};
}

QStringList ClubTableShortHeads() {
  return {QStringLiteral("部員"), QStringLiteral("日数"),   QStringLiteral("本数"),
          QStringLiteral("的中"), QStringLiteral("的中率"), QStringLiteral("1本"),
          QStringLiteral("2本"),  QStringLiteral("3本"),    QStringLiteral("4本"),
          QStringLiteral("皆中"), QStringLiteral("連続"),   QStringLiteral("前期比")};
}

ClubTableRow ClubTableRowOf(const QString& name, const PeriodFigures& figures,
                            const PeriodFigures& previous) {
  ClubTableRow row;
  row[ccName] = {name, 0};
  row[ccDays] = Count(figures.practiceDays);
  row[ccArrows] = Count(figures.results.arrows);
  row[ccHits] = Count(figures.results.hits);
  row[ccRate] = Rate(figures.results);
  for (int arrow = 0; arrow < 4; ++arrow) row[ccFirstArrow + arrow] = Rate(figures.byArrow[arrow]);
  row[ccAllHitRounds] = Count(figures.allHitRounds());
  row[ccLongestRun] = Count(figures.longestRun.hits);
  row[ccRateChange] = Change(RateChange(previous.results, figures.results));
  return row;
}

std::vector<ClubTableRow> ClubTableRows(const ClubRecord& record, QDate first, QDate last) {
  const ClubFigures now = ClubFiguresOf(record, first, last);
  const auto [before, beforeLast] = PreviousPeriod(first, last);
  const ClubFigures previous = ClubFiguresOf(record, before, beforeLast);
  std::vector<ClubTableRow> rows;
  for (size_t m = 0; m < now.members.size(); ++m) {
    rows.push_back(ClubTableRowOf(record.members()[m].name, now.members[m], previous.members[m]));
    rows.back()[ccName].order = double(m);
  }
  rows.push_back(ClubTableRowOf(QStringLiteral("部"), now.club, previous.club));
  rows.back()[ccName].order = double(rows.size());
  return rows;
}
