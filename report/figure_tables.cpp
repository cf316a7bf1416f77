#include "report/figure_tables.h"

#include <QLocale>

namespace {

const QString None = QStringLiteral("—");

QString Count(int number) {
  static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  return japanese.toString(number);
}

QString ArrowLabel(int arrow) { return QString::number(arrow + 1) + QStringLiteral("本目"); }

QStringList ResultsRow(const QString& label, const HitTally& tally) {
  return {label, Count(tally.arrows), Count(tally.hits), FigureRate(tally)};
}

QString Cm(double pixels) {
  return QString::number(PositionFigures::Cm(pixels), 'f', 1) + QStringLiteral("cm");
}

// 中心のずれ: the hour the group centre lies towards, and how far.
QStringList PositionsRow(const QString& label, const PositionFigures& group) {
  if (group.count == 0) return {label, Count(0), None, None};
  const QString towards = group.clock ? QString::number(*group.clock) + QStringLiteral("時 ") : "";
  return {label, Count(group.count), towards + Cm(group.offset), Cm(group.spread)};
}

}  // namespace

FigureTables TablesOfFigures(const PeriodFigures& figures) {
  FigureTables tables;

  tables.results.heads = {QString(), QStringLiteral("本数"), QStringLiteral("的中"),
                          QStringLiteral("的中率")};
  tables.results.rows.append(ResultsRow(QStringLiteral("全体"), figures.results));
  for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
    tables.results.rows.append(ResultsRow(ArrowLabel(arrow), figures.byArrow[arrow]));

  const LongestRun& run = figures.longestRun;
  tables.summary.rows = {
      {QStringLiteral("練習日数"), Count(figures.practiceDays) + QStringLiteral("日")},
      {QStringLiteral("外れ数"), Count(figures.results.misses()) + QStringLiteral("本")},
      {QStringLiteral("失"), Count(figures.results.faults) + QStringLiteral("本")},
      {QStringLiteral("皆中率"), FigurePercent(figures.allHitShare())},
      {QStringLiteral("最長連続的中"),
       run.hits > 0 ? QStringLiteral("%1中 %2").arg(Count(run.hits), FigureDate(run.date)) : None},
  };

  tables.rounds.heads = {QString(), QStringLiteral("計")};
  for (int hits = 0; hits < ArrowsPerRound; ++hits)
    tables.rounds.heads.append(QString::number(hits) + QStringLiteral("中"));
  tables.rounds.heads.append(QStringLiteral("皆中"));
  QStringList rounds = {QStringLiteral("立"), Count(figures.rounds())};
  for (const int count : figures.roundsByHits) rounds.append(Count(count));
  tables.rounds.rows.append(rounds);

  const PeriodPositions& positions = figures.positions;
  tables.positions.heads = {QString(), QStringLiteral("本数"), QStringLiteral("中心のずれ"),
                            QStringLiteral("ばらつき")};
  tables.positions.rows = {PositionsRow(QStringLiteral("全体"), positions.all),
                           PositionsRow(QStringLiteral("的中"), positions.hits),
                           PositionsRow(QStringLiteral("外れ"), positions.misses)};
  for (int arrow = 0; arrow < ArrowsPerRound; ++arrow)
    tables.positions.rows.append(PositionsRow(ArrowLabel(arrow), positions.byArrow[arrow]));
  return tables;
}

FigureTable TableOfMonths(std::span<const MonthPositions> months) {
  FigureTable table{
      {QString(), QStringLiteral("本数"), QStringLiteral("中心のずれ"), QStringLiteral("ばらつき")},
      {}};
  for (const MonthPositions& month : months)
    table.rows.append(PositionsRow(month.month.toString(QStringLiteral("yyyy/MM")), month.group));
  return table;
}

QString FigureDate(QDate date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : None;
}

QString FigurePercent(int percent) { return QString::number(percent) + QStringLiteral("％"); }

QString FigureRate(const HitTally& tally) {
  return tally.arrows > 0 ? FigurePercent(tally.rate()) : None;
}
