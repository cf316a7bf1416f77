#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "practice/arrows.h"

// Which sections a report holds, and how its picture marks the positions.
struct ReportSettings {
  bool information = true;  // the statistics
  bool result = true;       // the table of results
  bool position = true;     // the picture of the positions
  bool comment = true;
  bool marksByNumber = true;  // arrow numbers rather than dots
};

// What a report shows, gathered when it is written.
struct ReportContent {
  std::array<std::int32_t, ArrowCount> results{};  // ArrowResult values
  QStringList commentLines;                        // as the comment box displays them
  QString dateText;
  QString versionCaption;
  ReportSettings settings;
  QImage picture;  // the target with the day's marks
};

// The report's lines, in the order the HTML file holds them.
QStringList HtmlReportLines(const ReportContent& content, const QString& pictureReference);

// The lines in code page 932, each ended by CR LF. A character the code page lacks
// becomes a numeric character reference, so the report is always complete.
QByteArray HtmlReportBytes(const ReportContent& content, const QString& pictureReference);

// Writes the report at path, and its picture in the companion folder beside it (made
// one level deep when missing). Throws FileError: "不正なファイル名です" when the folder
// of path does not exist, "ファイル %s を作成できません" for a file that cannot be
// written. The picture is written first; when it fails, the HTML file is not touched.
void SaveHtmlReport(const QString& path, const ReportContent& content);
