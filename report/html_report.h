#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "practice/day_record.h"
#include "report/report_settings.h"

// What a report shows, gathered when it is written.
struct ReportContent {
  DayRecord record;          // the results, and the positions the picture marks
  QStringList commentLines;  // as the comment box displays them
  QString dateText;
  QString versionCaption;
  ReportSettings settings;
};

// The report's lines, in the order the HTML file holds them.
QStringList HtmlReportLines(const ReportContent& content, const QString& pictureReference);

// The lines in code page 932, each ended by CR LF. A character the code page lacks
// becomes a numeric character reference, so the report is always complete.
QByteArray HtmlReportBytes(const ReportContent& content, const QString& pictureReference);

// Writes the report at path, and its picture (DrawReportPicture) in the companion folder
// beside it (made one level deep when missing). Throws FileError: "不正なファイル名です" when the
// folder of path does not exist, "ファイル %s を作成できません（cause）" for a file that cannot be
// written.
// The picture is written first; when it fails, the HTML file is not touched.
void SaveHtmlReport(const QString& path, const ReportContent& content);
