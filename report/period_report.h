#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>
#include <span>

#include "practice/day_reading.h"
#include "practice/monthly_positions.h"
#include "practice/period_figures.h"
#include "practice/recorded_day.h"

// What a period report shows.
struct PeriodReportContent {
  PeriodFigures figures;
  std::span<const RecordedDay> days;  // the recorded days of the period, in date order
  QDate made;                         // the day the report is made
  // The 推移 chart (at least 800 pixels wide, to print well), the 矢所 picture and the
  // picture of the month centres, drawn by the caller; a null image leaves its part of the
  // page out. The page shows each at its device-independent size, narrowed to fit.
  QImage trendChart;
  QImage positionsPicture;
  QImage centresPicture;
  std::vector<MonthPositions> months;  // under the month centres, a row each
};

// The page: UTF-8 HTML with a print style sheet (A4, tables kept whole on a page), in this
// order: the heading with the period and the day it was made; the figures as tables; the
// pictures given (the month centres with a table of the months); a table of the days; every
// comment under its day's heading. Every text from the record is HTML-escaped. pictureFolder: the
// companion folder as the page refers to it, relative, percent-encoded, ending in "/".
QByteArray PeriodReportHtml(const PeriodReportContent& content, const QString& pictureFolder);

// Writes the page at path and the pictures given in the companion folder beside it,
// "<base name>.files/" (made when missing; its parent, the folder of path, must exist), each
// an OutputFile. The page is written first to its temporary file, then the pictures, and the
// page takes its name last: nothing half-written is ever left under a file's name, a page
// that cannot be written leaves no pictures, and when a picture fails the page is not
// touched. A page that goes out as a stream (a pipe, standard output) has no folder beside
// it and goes without its pictures. Throws FileError: "フォルダ %s を作成できません（cause）"
// when the companion folder cannot be made, "ファイル %s を作成できません（cause）" for a file
// that cannot be written.
void SavePeriodReport(const QString& path, const PeriodReportContent& content);
// The same for a record too long to hold whole: the days' table and comments come from
// days (run once for each) instead of content.days, and the page goes to its file as it is
// written.
void SavePeriodReport(const QString& path, const PeriodReportContent& content,
                      const DaySource& days);
