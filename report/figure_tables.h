#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

#include "practice/monthly_positions.h"
#include "practice/period_figures.h"

// A small table of figures as texts. The first cell of a row is its label; the other
// cells are numbers, aligned right wherever the table is shown.
struct FigureTable {
  QStringList heads;  // a head for every column; none for a table of labelled values
  QList<QStringList> rows;
};

// The figures of a period as the analysis page shows them and a report prints them.
struct FigureTables {
  FigureTable results;  // 全体 and 1本目 to 4本目: 本数, 的中, 的中率
  FigureTable summary;  // 記録: 練習日数, 外れ数, 失, 皆中率, 最長連続的中
  FigureTable rounds;   // 立: all counted rounds, then by hits, 0中 to 皆中
  FigureTable positions;  // 矢所 of all, 的中, 外れ, 1本目 to 4本目: 本数, 中心のずれ, ばらつき
};

FigureTables TablesOfFigures(const PeriodFigures& figures);

// 矢所 month by month: a row for each month (2026/12), with 本数, 中心のずれ and ばらつき.
FigureTable TableOfMonths(std::span<const MonthPositions> months);

// A date as the figures show it, YYYY/MM/DD; "—" when not valid.
QString FigureDate(QDate date);
// A rate as the figures show it: "66％".
QString FigurePercent(int percent);
// The 的中率 of some arrows as the figures show it: "66％"; "—" without an entered arrow,
// which has no rate.
QString FigureRate(const HitTally& tally);
