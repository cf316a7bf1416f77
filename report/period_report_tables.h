#pragma once

#include <QString>
#include <span>

#include "practice/monthly_positions.h"
#include "practice/period_figures.h"
#include "practice/recorded_day.h"

// The figures of a period as HTML tables for the period report: the analysis page's
// tables of texts (TablesOfFigures), each under a caption, every text HTML-escaped.
QString FigureTablesHtml(const PeriodFigures& figures);

// A table without caption, a row for each day: 日付, 総本数, 的中数, 的中率, 皆中. A day
// without an entered arrow has no rate: "—".
QString DayTableHtml(std::span<const RecordedDay> days);

// A table without caption, a row for each month: 本数, 中心のずれ, ばらつき.
QString MonthsTableHtml(std::span<const MonthPositions> months);
