/*
 * Turns one day's record into an HTML page with a bitmap beside it. HtmlReportLines builds the
 * page as a list of lines, calling one Append function for each section the settings switch on, in
 * a fixed order; HtmlReportBytes joins and encodes the list, and SaveHtmlReport puts both files on
 * disk. The sections share one table, so each must leave complete rows of six columns: one for
 * labels and five for rounds.
 */
#include "report/html_report.h"

#include <QCoreApplication>

#include "practice/day_statistics.h"
#include "practice/file_io.h"
#include "practice/folder_creation.h"
#include "practice/number_text.h"
#include "practice/shift_jis.h"
#include "report/bmp_writer.h"
#include "report/report_paths.h"
#include "report/report_picture.h"
#include "report/result_symbol.h"

namespace {

// The colspan of 6 in the sections is these five rounds plus the label column, so a change here
// means changing those as well.
constexpr int RoundsPerRow = 5;
// The division drops a remainder, so ArrowCount has to be a multiple of one full row's arrows for
// the last rounds to be printed.
constexpr int TableRows = ArrowCount / (ArrowsPerRound * RoundsPerRow);

void AppendStatistics(QStringList& lines, const ReportContent& content) {
  const DayStatisticsTexts texts = StatisticsTexts(CountDayStatistics(content.record.Hit));
  lines << QCoreApplication::translate(
               "HtmlReport",
               "<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">的中情報</th></tr>"
               "<tr><td colspan=\"6\"><center>")
        << texts.all + QStringLiteral("　　") << texts.hits + QStringLiteral("　　")
        << texts.misses + QStringLiteral("　　") << texts.percent
        << QStringLiteral("</center></td></tr>");
}

void AppendResults(QStringList& lines, const ReportContent& content) {
  lines << QCoreApplication::translate(
               "HtmlReport",
               "<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">的中結果</th></tr>")
        << QStringLiteral("<tr><th></th>") +
               QStringLiteral("<td><center>１２３４</center></td>").repeated(RoundsPerRow) +
               QStringLiteral("</tr>");
  for (int row = 0; row < TableRows; ++row) {
    // Rounds are numbered from 1: row 1 starts at 1 * 5 + 1 = 6, and its label runs from 6 to 10.
    const int firstRound = row * RoundsPerRow + 1;
    lines << QCoreApplication::translate("HtmlReport", "<tr><td>%1立ち目～%2立ち目</td>")
                 .arg(MakeItAString(firstRound), MakeItAString(firstRound + RoundsPerRow - 1));
    for (int round = firstRound; round < firstRound + RoundsPerRow; ++round) {
      QString cell;
      // Hit is flat, round after round, hence the step back from the 1-based number: with four
      // arrows to a round, round 6 reads entries 20 to 23.
      for (int k = 0; k < ArrowsPerRound; ++k)
        cell += ResultSymbol(content.record.Hit[(round - 1) * ArrowsPerRound + k],
                             QStringLiteral("＿"));
      lines << QStringLiteral("<td>") + cell + QStringLiteral("</td>");
    }
    lines << QStringLiteral("</tr>");
  }
}

void AppendPosition(QStringList& lines, const QString& pictureReference) {
  lines << QCoreApplication::translate(
               "HtmlReport",
               "<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">的中位置</th></tr>"
               "<tr><td colspan=\"6\"><center><img src=\"") +
               pictureReference + QStringLiteral("\"></center></td></tr>");
}

// The comment is text: a day file from elsewhere (a club's, a synchronised folder's) must
// not run script in the browser nor break the table.
void AppendComment(QStringList& lines, const ReportContent& content) {
  lines << QCoreApplication::translate(
      "HtmlReport",
      "<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">コメント</th></tr>"
      "<tr><td colspan=\"6\">");
  // Each line is escaped before the break is added, so the break stays markup while the comment's
  // own text cannot become any.
  for (const QString& line : content.commentLines)
    lines << line.toHtmlEscaped() + QStringLiteral("<br>");
  lines << QStringLiteral("</td></tr>");
}

}  // namespace

QStringList HtmlReportLines(const ReportContent& content, const QString& pictureReference) {
  const ReportSettings& settings = content.settings;
  QStringList lines{
      QStringLiteral("<html>"),
      QStringLiteral("<head>"),
      QCoreApplication::translate("HtmlReport", "<title>練習記録　%1</title>")
          .arg(content.dateText),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
      QCoreApplication::translate("HtmlReport", "<h1><center>練習記録　%1</center></h1>")
          .arg(content.dateText),
      QStringLiteral("<table style=\"border-collapse:collapse;\" align=\"center\"　border=\"1\" "
                     "cellpadding=\"1\" bgcolor=\"#FFFFCC\" frame=\"border\" rules=\"all\">")};
  if (settings.information) AppendStatistics(lines, content);
  if (settings.result) AppendResults(lines, content);
  // The setting decides only whether the page refers to the picture; SaveHtmlReport writes the
  // bitmap either way.
  if (settings.position) AppendPosition(lines, pictureReference);
  if (settings.comment) AppendComment(lines, content);
  lines
      << QStringLiteral("</table>")
      << QStringLiteral("</center><p align=\"right\">Printed by %1</p>").arg(content.versionCaption)
      << QStringLiteral("</body>") << QStringLiteral("</html>");
  return lines;
}

QByteArray HtmlReportBytes(const ReportContent& content, const QString& pictureReference) {
  static const QString LineEnd = QStringLiteral("\r\n");
  const QStringList lines = HtmlReportLines(content, pictureReference);
  // join puts CR LF between the lines only; the extra one ends the last line.
  return EncodeShiftJisWithReferences(lines.join(LineEnd) + LineEnd);
}

void SaveHtmlReport(const QString& path, const ReportContent& content) {
  // All names come from the one path, so the reference inside the page matches the bitmap written
  // below.
  const ReportPaths paths = DeriveReportPaths(path);
  CreateFolderIfMissing(paths.companionFolder, FolderErrorText::InputOutputError);
  WriteBitmapFile(paths.bitmapFile,
                  DrawReportPicture(content.record, content.settings.marksByNumber));
  WriteFileAtomically(path, HtmlReportBytes(content, paths.pictureReference));
}
