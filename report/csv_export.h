#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "practice/day_reading.h"
#include "practice/recorded_day.h"

// The record of a period as a table for spreadsheets: UTF-8 with a byte-order mark (so
// spreadsheet programs on every desktop read the Japanese), a header row, CR LF after
// every row, the last included, and a field quoted, its quotes doubled, only when it holds
// a comma, a quote, a CR or an LF. A text that a spreadsheet would run as a formula begins
// with an apostrophe, which keeps it text.
enum class CsvTable {
  // 矢ごと, "日付,立,本目,結果,X,Y,表示": a row for every arrow that is entered or has a
  // position, in date then arrow order. 結果 is ○, × or 失, empty when not entered; X and
  // Y are both empty without a position; 表示 is the show flag, 1 or 0.
  Arrows,
  // 日ごと, "日付,総本数,的中数,外れ数,失,的中率,皆中,コメント": a row for every day, with the
  // day's figures (的中率 empty for a day without arrows) and its comment's lines joined by
  // LF.
  Days,
};

// days: the recorded days of the period, in date order. Dates are YYYY-MM-DD.
QByteArray CsvBytes(CsvTable table, std::span<const RecordedDay> days);

// Writes CsvBytes at path, through an OutputFile. Throws FileError
// "ファイル %s を作成できません（cause）".
void SaveCsv(const QString& path, CsvTable table, std::span<const RecordedDay> days);
// The same for days handed over one at a time, for a record too long to hold: each day's
// rows go to the file as they are made.
void SaveCsv(const QString& path, CsvTable table, const DaySource& days);
