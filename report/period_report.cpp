/*
 * Composes the period report as one HTML page and saves it with its PNG pictures. WritePage fixes
 * the page's order and hands finished pieces to a callback: PeriodReportHtml collects them in
 * memory, SavePeriodReport passes them to an OutputFile as they come. The day source is run twice
 * for a page, first for the table and then for the comments, so it must be able to give its days
 * again. A null image removes both its section and its file. On disk nothing takes its final name
 * until the page and the pictures are written; the pictures are committed first, the page last.
 */
#include "report/period_report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/folder_creation.h"
#include "practice/output_file.h"
#include "practice/written_files.h"
#include "report/figure_tables.h"
#include "report/period_report_tables.h"
#include "report/positions_legend.h"
#include "report/report_paths.h"

namespace {

// Reads well on a screen and prints on A4. A table, a picture and one day's comment are
// kept whole on a page; the days' table, which may run longer than a page, splits only
// between rows and repeats its heads.
const QString StyleSheet = QStringLiteral(R"(
body { font-family: "IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", sans-serif;
  color: #222; line-height: 1.5; max-width: 50em; margin: 2em auto; padding: 0 1em; }
h1 { font-size: 1.6em; margin: 0; }
h2 { font-size: 1.2em; border-bottom: 2px solid #9a7b4f; margin: 1.6em 0 0.6em; }
h3 { font-size: 1em; margin: 1em 0 0.2em; }
.figures { display: flex; flex-wrap: wrap; gap: 1em 2em; align-items: flex-start; }
table { border-collapse: collapse; }
caption { text-align: left; font-weight: bold; padding-bottom: 0.2em; }
th, td { border: 1px solid #bbb; padding: 0.15em 0.6em; }
thead th { background: #f2ebdc; font-weight: normal; }
tbody th { text-align: left; font-weight: normal; background: #faf7f0; }
td { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
img { max-width: 100%; height: auto; }
article p { margin: 0; }
@page { size: A4; margin: 15mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  table, img, article { break-inside: avoid; }
  .days table { break-inside: auto; }
  tr { break-inside: avoid; }
  thead { display: table-header-group; }
  h2, h3 { break-after: avoid; }
}
)");

// legend: rich text under the picture; none when empty. table: HTML under the legend.
QString PictureSection(const QImage& image, const QString& heading, const QString& source,
                       const QString& legend = {}, const QString& table = {}) {
  if (image.isNull()) return {};
  // An image of 1600 by 720 pixels with a device pixel ratio of 2 is shown as 800 by 360, which
  // leaves the extra pixels for a sharper print.
  const QSizeF size = image.deviceIndependentSize();
  // One arg call with all the texts fills the markers in a single pass. source is percent-encoded,
  // and in a chain of calls a piece of it such as %20 could be taken for a marker.
  return QStringLiteral(
             "<section>\n<h2>%1</h2>\n<img src=\"%2\" width=\"%3\" height=\"%4\" "
             "alt=\"%1\">\n%5%6</section>\n")
      .arg(heading, source, QString::number(qRound(size.width())),
           QString::number(qRound(size.height())),
           legend.isEmpty() ? QString() : QStringLiteral("<p>%1</p>\n").arg(legend), table);
}

// Writes the comments section a day at a time.
void WriteCommentsSection(const DaySource& days, const std::function<void(const QString&)>& write) {
  write(QCoreApplication::translate("PeriodReport", "<section>\n<h2>コメント</h2>\n"));
  // Stays false when no day has a comment; the section then holds a sentence saying so instead of
  // being empty.
  bool any = false;
  days([&](const RecordedDay& day) {
    const QStringList lines = day.comment();
    if (lines.isEmpty()) return;
    any = true;
    QStringList escaped;
    // Escaping comes before the join, which adds real break tags: the lines a and b become two
    // lines of one paragraph.
    for (const QString& line : lines) escaped.append(line.toHtmlEscaped());
    write(QStringLiteral("<article>\n<h3>%1</h3>\n<p>%2</p>\n</article>\n")
              .arg(FigureDate(day.date()), escaped.join(QStringLiteral("<br>\n"))));
  });
  if (!any) write(QCoreApplication::translate("PeriodReport", "<p>コメントはありません。</p>\n"));
  write(QStringLiteral("</section>\n"));
}

QByteArray PngBytes(const QImage& image, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    throw FileError(CannotCreateMessage(path));
  return bytes;
}

// Writes the page in order, its days' table and comments a day at a time; write takes
// each piece as UTF-8.
void WritePage(const PeriodReportContent& content, const DaySource& days,
               const QString& pictureFolder, const std::function<void(QByteArrayView)>& write) {
  const auto writeText = [&](const QString& text) { write(text.toUtf8()); };
  const PeriodFigures& figures = content.figures;
  const QString period = QCoreApplication::translate("PeriodReport", "%1～%2")
                             .arg(FigureDate(figures.first), FigureDate(figures.last));
  // Each arg fills the literal right before it, and the parts are joined afterwards, so percent
  // signs in the tables or the picture references are not searched for markers.
  writeText(
      QCoreApplication::translate(
          "PeriodReport",
          "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<title>カゼノキ　期間レポート　%1</title>\n<style>%2</style>\n</head>\n"
          "<body>\n<header>\n<h1>カゼノキ　期間レポート</h1>\n"
          "<p>期間：%1　作成：%3</p>\n</header>\n")
          .arg(period, StyleSheet, FigureDate(content.made)) +
      QCoreApplication::translate(
          "PeriodReport",
          "<section>\n<h2>成績</h2>\n<div class=\"figures\">\n%1</div>\n</section>\n")
          .arg(FigureTablesHtml(figures)) +
      PictureSection(content.trendChart, QCoreApplication::translate("PeriodReport", "推移"),
                     pictureFolder + TrendChartName) +
      PictureSection(content.positionsPicture, QCoreApplication::translate("PeriodReport", "矢所"),
                     pictureFolder + PositionsPictureName, PositionsLegendHtml()) +
      PictureSection(content.centresPicture,
                     QCoreApplication::translate("PeriodReport", "中心の推移"),
                     pictureFolder + CentresPictureName, CentresLegendHtml(),
                     MonthsTableHtml(content.months)) +
      QCoreApplication::translate("PeriodReport", "<section class=\"days\">\n<h2>日ごと</h2>\n"));
  // The first run of days; the comments below are the second. Each run hands its rows on as it
  // goes, so the days need not be held together.
  WriteDayTable(days, writeText);
  writeText(QStringLiteral("</section>\n"));
  WriteCommentsSection(days, writeText);
  writeText(QStringLiteral("</body>\n</html>\n"));
}

}  // namespace

QByteArray PeriodReportHtml(const PeriodReportContent& content, const QString& pictureFolder) {
  QByteArray html;
  WritePage(content, SourceOf(content.days), pictureFolder,
            [&](QByteArrayView piece) { html += piece; });
  return html;
}

void SavePeriodReport(const QString& path, const PeriodReportContent& content) {
  SavePeriodReport(path, content, SourceOf(content.days));
}

void SavePeriodReport(const QString& path, const PeriodReportContent& content,
                      const DaySource& days) {
  // The page first, in full, so that a page that cannot be written leaves no pictures.
  OutputFile page(path);
  // A copy, because the images are cleared for a stream, which takes them out of the page and of
  // the loop below alike. QImage shares its pixels, so they are not duplicated.
  PeriodReportContent shown = content;
  if (page.isStream()) shown.trendChart = shown.positionsPicture = shown.centresPicture = QImage();
  const ReportPaths paths = DeriveReportPaths(path);
  // The folder name becomes part of a URL: "a b#1" turns into "a%20b%231.files/", where a bare #
  // would start a fragment. The slash is added afterwards, as encoding would change it to %2F.
  const QString pictureFolder =
      QString::fromLatin1(QUrl::toPercentEncoding(paths.baseName + QStringLiteral(".files"))) +
      u'/';
  WritePage(shown, days, pictureFolder, [&](QByteArrayView piece) { page.Write(piece); });

  // WritePage uses the same name constants, so links and files agree. The pairs hold references
  // into shown, which outlives them.
  const std::pair<const QImage&, const QString&> pictures[] = {
      {shown.trendChart, TrendChartName},
      {shown.positionsPicture, PositionsPictureName},
      {shown.centresPicture, CentresPictureName}};
  // Asked before the loop can make the folder, so that a failure removes only a folder made by
  // this call.
  const bool folderWasThere = QFileInfo(paths.companionFolder).isDir();
  try {
    // Declared inside the try so that the writers are destroyed before the handler runs; rmdir
    // removes a folder only when it is empty.
    std::vector<std::unique_ptr<OutputFile>> written;
    for (const auto& [image, name] : pictures) {
      if (image.isNull()) continue;
      // Reached only with a picture to write, so a page without pictures gets no folder.
      CreateFolderIfMissing(paths.companionFolder, FolderErrorText::NamesTheFolder);
      const QString file = paths.companionFolder + name;
      written.push_back(std::make_unique<OutputFile>(file));
      written.back()->Write(PngBytes(image, file));
    }
    // No picture takes its name until all are written, so a failed encoding or write leaves
    // earlier pictures in the folder as they were.
    for (const auto& picture : written) picture->Commit();
  } catch (const FileError&) {
    // The pictures' files went with their writers; a folder made for them goes too.
    if (!folderWasThere) QDir().rmdir(paths.companionFolder);
    throw;
  }
  page.Commit();
}
