#include "report/period_report_tables.h"

#include <QStringList>

namespace {

const QString Missing = QStringLiteral("—");

// A table of figures: a caption (none when empty), the column heads (none for a table of
// named values) and rows whose first cell names the row.
class FigureTable {
 public:
  FigureTable(const QString& caption, const QStringList& heads) {
    html_ = QStringLiteral("<table>\n");
    if (!caption.isEmpty()) html_ += QStringLiteral("<caption>%1</caption>\n").arg(caption);
    if (heads.isEmpty()) return;
    html_ += QStringLiteral("<thead><tr>");
    for (const QString& head : heads)
      html_ += QStringLiteral("<th scope=\"col\">%1</th>").arg(head);
    html_ += QStringLiteral("</tr></thead>\n");
  }

  FigureTable& Row(const QString& name, const QStringList& cells) {
    html_ += QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(name);
    for (const QString& cell : cells) html_ += QStringLiteral("<td>%1</td>").arg(cell);
    html_ += QStringLiteral("</tr>\n");
    return *this;
  }

  QString Html() const { return html_ + QStringLiteral("</table>\n"); }

 private:
  QString html_;
};

QString Number(int value) { return QString::number(value); }
QString Decimal(double value) { return QString::number(value, 'f', 1); }

QString TotalsTable(const PeriodFigures& figures) {
  const HitTally& results = figures.results;
  return FigureTable(QStringLiteral("合計"), {})
      .Row(QStringLiteral("練習日数"), {Number(figures.practiceDays)})
      .Row(QStringLiteral("総本数"), {Number(results.arrows)})
      .Row(QStringLiteral("的中数"), {Number(results.hits)})
      .Row(QStringLiteral("外れ数"), {Number(results.misses())})
      .Row(QStringLiteral("失"), {Number(results.faults)})
      .Row(QStringLiteral("的中率（％）"), {Number(results.rate())})
      .Html();
}

QString ArrowName(int arrowOfRound) { return QStringLiteral("%1本目").arg(arrowOfRound + 1); }

QString ByArrowTable(const PeriodFigures& figures) {
  FigureTable table(QStringLiteral("射順別"),
                    {QString(), QStringLiteral("本数"), QStringLiteral("的中数"),
                     QStringLiteral("的中率（％）")});
  for (int k = 0; k < ArrowsPerRound; ++k) {
    const HitTally& tally = figures.byArrow[k];
    table.Row(ArrowName(k), {Number(tally.arrows), Number(tally.hits), Number(tally.rate())});
  }
  return table.Html();
}

QString RoundsTable(const PeriodFigures& figures) {
  FigureTable table(QStringLiteral("立"), {});
  table.Row(QStringLiteral("立数"), {Number(figures.rounds())});
  for (int hits = 0; hits < ArrowsPerRound; ++hits)
    table.Row(QStringLiteral("%1中").arg(hits), {Number(figures.roundsByHits[hits])});
  return table.Row(QStringLiteral("皆中"), {Number(figures.allHitRounds())})
      .Row(QStringLiteral("皆中率（％）"), {Number(figures.allHitShare())})
      .Html();
}

QString LongestRunTable(const PeriodFigures& figures) {
  const LongestRun& run = figures.longestRun;
  return FigureTable(QStringLiteral("最長連続的中"), {})
      .Row(QStringLiteral("本数"), {Number(run.hits)})
      .Row(QStringLiteral("日付"), {ReportDate(run.date)})
      .Html();
}

// A distance in the picture's pixels and in centimetres on the target.
QString Distance(double pixels) {
  return QStringLiteral("%1 / %2").arg(Decimal(pixels), Decimal(PositionFigures::Cm(pixels)));
}

QStringList PositionCells(const PositionFigures& group) {
  if (group.count == 0) return {Number(0), Missing, Missing, Missing, Missing};
  return {Number(group.count),
          QStringLiteral("%1, %2").arg(Decimal(group.centre.x()), Decimal(group.centre.y())),
          Distance(group.offset), group.clock ? QStringLiteral("%1時").arg(*group.clock) : Missing,
          Distance(group.spread)};
}

QString PositionsTable(const PeriodFigures& figures) {
  const PeriodPositions& positions = figures.positions;
  FigureTable table(
      QStringLiteral("矢所（ずれ：的の中心から矢所の中心まで、広がり：半数が入る半径）"),
      {QString(), QStringLiteral("本数"), QStringLiteral("中心（x, y）"),
       QStringLiteral("ずれ（px / cm）"), QStringLiteral("方向"),
       QStringLiteral("広がり（px / cm）")});
  table.Row(QStringLiteral("全体"), PositionCells(positions.all))
      .Row(QStringLiteral("的中"), PositionCells(positions.hits))
      .Row(QStringLiteral("外れ"), PositionCells(positions.misses));
  for (int k = 0; k < ArrowsPerRound; ++k)
    table.Row(ArrowName(k), PositionCells(positions.byArrow[k]));
  return table.Html();
}

}  // namespace

QString FigureTablesHtml(const PeriodFigures& figures) {
  return TotalsTable(figures) + ByArrowTable(figures) + RoundsTable(figures) +
         LongestRunTable(figures) + PositionsTable(figures);
}

QString DayTableHtml(std::span<const RecordedDay> days) {
  FigureTable table({}, {QStringLiteral("日付"), QStringLiteral("総本数"), QStringLiteral("的中数"),
                         QStringLiteral("的中率（％）"), QStringLiteral("皆中")});
  for (const RecordedDay& day : days) {
    const DayFigures& figures = day.figures();
    table.Row(ReportDate(day.date()),
              {Number(figures.results.arrows), Number(figures.results.hits),
               Number(figures.results.rate()), Number(figures.allHitRounds())});
  }
  return table.Html();
}

QString ReportDate(QDate date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : Missing;
}
