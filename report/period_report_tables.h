#pragma once

#include <QString>
#include <functional>
#include <span>

#include "practice/day_reading.h"
#include "practice/monthly_positions.h"
#include "practice/period_figures.h"

// The figures of a period as HTML tables for the period report: the analysis page's
// tables of texts (TablesOfFigures), each under a caption, every text HTML-escaped.
QString FigureTablesHtml(const PeriodFigures& figures);

// A table without caption, a row for each day: 日付, 総本数, 的中数, 的中率, 皆中. A day
// without an entered arrow has no rate: "—". Handed to write a row at a time, for a record
// too long to hold whole.
void WriteDayTable(const DaySource& days, const std::function<void(const QString&)>& write);

// A table without caption, a row for each month: 本数, 中心のずれ, ばらつき.
QString MonthsTableHtml(std::span<const MonthPositions> months);
