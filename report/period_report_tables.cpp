#include "report/period_report_tables.h"

#include <QStringList>

#include "report/figure_tables.h"

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// A table of texts: its caption (none when empty), the column heads (none for a table of
// labelled values), and rows whose first cell names the row.
QString TableHtml(const FigureTable& table, const QString& caption = {}) {
  QString html = QStringLiteral("<table>\n");
  if (!caption.isEmpty()) html += QStringLiteral("<caption>%1</caption>\n").arg(Escaped(caption));
  if (!table.heads.isEmpty()) {
    html += QStringLiteral("<thead><tr>");
    for (const QString& head : table.heads)
      html += QStringLiteral("<th scope=\"col\">%1</th>").arg(Escaped(head));
    html += QStringLiteral("</tr></thead>\n");
  }
  for (const QStringList& row : table.rows) {
    html += QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(Escaped(row.value(0)));
    for (const QString& cell : row.sliced(1))
      html += QStringLiteral("<td>%1</td>").arg(Escaped(cell));
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

}  // namespace

QString FigureTablesHtml(const PeriodFigures& figures) {
  const FigureTables tables = TablesOfFigures(figures);
  return TableHtml(tables.results, QStringLiteral("的中")) +
         TableHtml(tables.record, QStringLiteral("記録")) +
         TableHtml(tables.rounds, QStringLiteral("立")) +
         TableHtml(tables.positions, QStringLiteral("矢所（中心のずれ：的の中心から矢所の中心まで、"
                                                    "ばらつき：半数が入る半径）"));
}

QString DayTableHtml(std::span<const RecordedDay> days) {
  FigureTable table{{QStringLiteral("日付"), QStringLiteral("総本数"), QStringLiteral("的中数"),
                     QStringLiteral("的中率（％）"), QStringLiteral("皆中")},
                    {}};
  for (const RecordedDay& day : days) {
    const DayFigures& figures = day.figures();
    table.rows.append(
        {FigureDate(day.date()), QString::number(figures.results.arrows),
         QString::number(figures.results.hits),
         figures.results.arrows > 0 ? QString::number(figures.results.rate()) : QStringLiteral("—"),
         QString::number(figures.allHitRounds())});
  }
  return TableHtml(table);
}

QString MonthsTableHtml(std::span<const MonthPositions> months) {
  return TableHtml(TableOfMonths(months));
}
