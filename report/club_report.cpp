/*
 * Renders the club's report as one HTML string: a head with the style sheet inside it, then the
 * table, the attendance and the trend, each made by its own function as a closed section. The
 * table takes finished cells from ClubTableRows, while the other two go through each member's
 * recorded days themselves and count a day as practised when it has at least one arrow. No state
 * is kept between calls. The string becomes UTF-8 once, at the end, and SaveClubReport writes it
 * in one piece.
 */
#include "report/club_report.h"

#include <set>

#include "practice/output_file.h"
#include "report/club_table.h"

namespace {

// The class names club and attendance must match those the sections below write. In print, thead
// as a table-header-group repeats the heads on each page, and break-inside keeps a row from being
// split between two.
const QString StyleSheet = QStringLiteral(R"(
body { font-family: "IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", sans-serif;
  color: #222; line-height: 1.5; margin: 2em auto; padding: 0 1em; max-width: 60em; }
h1 { font-size: 1.6em; margin: 0; }
h2 { font-size: 1.2em; border-bottom: 2px solid #9a7b4f; margin: 1.6em 0 0.6em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.15em 0.5em; }
thead th { background: #f2ebdc; font-weight: normal; }
tbody th { text-align: left; font-weight: normal; background: #faf7f0; white-space: nowrap; }
td { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
tr.club th, tr.club td { font-weight: bold; }
.attendance td { font-size: 0.8em; text-align: center; }
svg polyline { fill: none; stroke: #9a7b4f; stroke-width: 1.5; }
svg line { stroke: #ccc; }
@page { size: A4 landscape; margin: 12mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 9pt; }
  tr { break-inside: avoid; }
  thead { display: table-header-group; }
  h2 { break-after: avoid; }
}
)");

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString TableSection(const ClubRecord& record, QDate first, QDate last) {
  QString html = QStringLiteral("<section>\n<h2>成績</h2>\n<table>\n<thead><tr>");
  for (const QString& head : ClubTableHeads()) html += QStringLiteral("<th>%1</th>").arg(head);
  html += QStringLiteral("</tr></thead>\n<tbody>\n");
  const std::vector<ClubTableRow> rows = ClubTableRows(record, first, last);
  for (size_t r = 0; r < rows.size(); ++r) {
    // ClubTableRows puts the club's row last, so the last index alone gets the class that makes it
    // bold.
    html += r + 1 == rows.size() ? QStringLiteral("<tr class=\"club\">") : QStringLiteral("<tr>");
    html += QStringLiteral("<th scope=\"row\">%1</th>").arg(Escaped(rows[r][ccName].text));
    for (int column = ccName + 1; column < ClubColumnCount; ++column)
      html += QStringLiteral("<td>%1</td>").arg(Escaped(rows[r][column].text));
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

QString AttendanceSection(const ClubRecord& record, QDate first, QDate last) {
  // A set gives one column for a date however many members practised on it, and in date order,
  // which the walk below relies on.
  std::set<QDate> dates;
  for (int m = 0; m < int(record.members().size()); ++m)
    for (const FiguresDay& day : record.Days(m, first, last))
      if (day.figures().results.arrows > 0) dates.insert(day.date());
  QString html = QStringLiteral(
      "<section>\n<h2>出席</h2>\n<table class=\"attendance\">\n"
      "<thead><tr><th>部員</th>");
  for (const QDate date : dates)
    html += QStringLiteral("<th>%1</th>").arg(date.toString(QStringLiteral("M/d")));
  html += QStringLiteral("</tr></thead>\n<tbody>\n");
  for (int m = 0; m < int(record.members().size()); ++m) {
    html += QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(Escaped(record.members()[m].name));
    auto days = record.Days(m, first, last);
    // Walks the member's days and the columns side by side, so the days must come in date order.
    // With columns 4/1 and 4/3 and a member who has only 4/3, day waits at 4/3 while 4/1 gets an
    // empty cell, then matches.
    auto day = days.begin();
    for (const QDate date : dates) {
      while (day != days.end() && day->date() < date) ++day;
      // A recorded day may have no arrows, for this member, on a date that others made a column;
      // its cell stays empty instead of reading 0/0.
      const bool practised =
          day != days.end() && day->date() == date && day->figures().results.arrows > 0;
      html += practised ? QStringLiteral("<td>%1/%2</td>")
                              .arg(day->figures().results.hits)
                              .arg(day->figures().results.arrows)
                        : QStringLiteral("<td></td>");
    }
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

// The 的中率 of each practice day, left to right, 0 % at the bottom and 100 % at the top.
QString TrendLine(std::span<const FiguresDay> days) {
  QStringList points;
  // These point into days, so they hold only as long as the caller's days do.
  std::vector<const FiguresDay*> practised;
  for (const FiguresDay& day : days)
    if (day.figures().results.arrows > 0) practised.push_back(&day);
  const int width = 160;
  const int height = 28;
  for (size_t d = 0; d < practised.size(); ++d) {
    // The first day lies at 0 and the last at 160, the others evenly between, whatever the gaps in
    // the calendar: five days stand 40 apart. A single day goes to the middle, 80, since the
    // division would be by zero.
    const double x =
        practised.size() == 1 ? width / 2.0 : d * double(width) / (practised.size() - 1);
    // SVG counts y downwards, hence the subtraction: 75 % gives 28 - 75 * 28 / 100 = 7.
    const double y = height - practised[d]->figures().results.rate() * height / 100.0;
    // Without an L in the place marker, arg writes numbers in the C locale, so the decimal mark is
    // a point and the comma only parts x from y.
    points.append(QStringLiteral("%1,%2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1));
  }
  // The grey line at half the height, y = 14, marks 50 %.
  return QStringLiteral(
             "<svg width=\"%1\" height=\"%2\" role=\"img\" aria-label=\"的中率の推移\">"
             "<line x1=\"0\" y1=\"%3\" x2=\"%1\" y2=\"%3\"/>"
             "<polyline points=\"%4\"/></svg>")
      .arg(width)
      .arg(height)
      .arg(height / 2)
      .arg(points.join(u' '));
}

QString TrendSection(const ClubRecord& record, QDate first, QDate last) {
  QString html = QStringLiteral("<section>\n<h2>推移</h2>\n<table>\n<tbody>\n");
  // Both texts go in by one arg call, which replaces in a single pass: a "%2" within a member's
  // name stays as it is.
  for (int m = 0; m < int(record.members().size()); ++m)
    html += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n")
                .arg(Escaped(record.members()[m].name), TrendLine(record.Days(m, first, last)));
  return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

}  // namespace

QByteArray ClubReportHtml(const ClubRecord& record, QDate first, QDate last, QDate made) {
  const QString period =
      QStringLiteral("%1〜%2").arg(first.toString(QStringLiteral("yyyy年M月d日")),
                                   last.toString(QStringLiteral("yyyy年M月d日")));
  // %1 stands in the title and in the paragraph, and one argument fills both.
  return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
                         "<title>カゼノキ　部のレポート　%1</title>\n<style>%2</style>\n</head>\n"
                         "<body>\n<header>\n<h1>カゼノキ　部のレポート</h1>\n<p>%1（%3 作成）</p>\n"
                         "</header>\n")
              .arg(period, StyleSheet, made.toString(QStringLiteral("yyyy年M月d日"))) +
          TableSection(record, first, last) + AttendanceSection(record, first, last) +
          TrendSection(record, first, last) + QStringLiteral("</body>\n</html>\n"))
      .toUtf8();
}

void SaveClubReport(const QString& path, const ClubRecord& record, QDate first, QDate last,
                    QDate made) {
  OutputFile file(path);
  file.Write(ClubReportHtml(record, first, last, made));
  file.Commit();
}
