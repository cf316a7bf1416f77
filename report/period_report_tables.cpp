/*
 * Turns figures that are already worked out into HTML tables for the period report. TableHtml puts
 * a start, the rows and TableEnd together for tables held in memory, while WriteDayTable sends the
 * same three parts to a callback itself, one row for each day, so a long period does not build up
 * a long string. Caption, head and cell texts are escaped by the helpers, so callers hand over
 * plain text.
 */
#include "report/period_report_tables.h"

#include <QCoreApplication>
#include <QStringList>

#include "report/figure_tables.h"

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString RowHtml(const QStringList& row) {
  // The first cell heads the row. A row must have at least one cell, as sliced(1) needs a position
  // within the list.
  QString html = QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(Escaped(row.value(0)));
  for (const QString& cell : row.sliced(1))
    html += QStringLiteral("<td>%1</td>").arg(Escaped(cell));
  return html + QStringLiteral("</tr>\n");
}

// The start of a table: its caption (none when empty) and the column heads (none for a
// table of labelled values).
QString TableStartHtml(const QStringList& heads, const QString& caption = {}) {
  QString html = QStringLiteral("<table>\n");
  if (!caption.isEmpty()) html += QStringLiteral("<caption>%1</caption>\n").arg(Escaped(caption));
  if (!heads.isEmpty()) {
    html += QStringLiteral("<thead><tr>");
    for (const QString& head : heads)
      html += QStringLiteral("<th scope=\"col\">%1</th>").arg(Escaped(head));
    html += QStringLiteral("</tr></thead>\n");
  }
  // No tbody is opened: an HTML parser supplies one around the rows, and the page's tbody styles
  // rely on that.
  return html;
}

const QString TableEnd = QStringLiteral("</table>\n");

// A table of texts whose rows' first cells name the rows.
QString TableHtml(const FigureTable& table, const QString& caption = {}) {
  QString html = TableStartHtml(table.heads, caption);
  for (const QStringList& row : table.rows) html += RowHtml(row);
  return html + TableEnd;
}

}  // namespace

QString FigureTablesHtml(const PeriodFigures& figures) {
  const FigureTables tables = TablesOfFigures(figures);
  return TableHtml(tables.results, QCoreApplication::translate("PeriodReportTables", "的中")) +
         TableHtml(tables.summary, QCoreApplication::translate("PeriodReportTables", "記録")) +
         TableHtml(tables.rounds, QCoreApplication::translate("PeriodReportTables", "立")) +
         TableHtml(tables.positions,
                   QCoreApplication::translate("PeriodReportTables",
                                               "矢所（中心のずれ：的の中心から矢所の中心まで、"
                                               "ばらつき：半数が入る半径）"));
}

void WriteDayTable(const DaySource& days, const std::function<void(const QString&)>& write) {
  // Five heads for the five cells of each row below; the two lists must be changed together.
  write(TableStartHtml({QCoreApplication::translate("PeriodReportTables", "日付"),
                        QCoreApplication::translate("PeriodReportTables", "総本数"),
                        QCoreApplication::translate("PeriodReportTables", "的中数"),
                        QCoreApplication::translate("PeriodReportTables", "的中率（％）"),
                        QCoreApplication::translate("PeriodReportTables", "皆中")}));
  days([&](const RecordedDay& day) {
    const DayFigures& figures = day.figures();
    // A day without entered arrows shows a dash, since a rate of 0 would read as arrows shot and
    // all missed.
    write(RowHtml(
        {FigureDate(day.date()), QString::number(figures.results.arrows),
         QString::number(figures.results.hits),
         figures.results.arrows > 0 ? QString::number(figures.results.rate()) : QStringLiteral("—"),
         QString::number(figures.allHitRounds())}));
  });
  write(TableEnd);
}

// No caption is passed, as the page places this table in a section that has its own heading.
QString MonthsTableHtml(std::span<const MonthPositions> months) {
  return TableHtml(TableOfMonths(months));
}
