#pragma once

#include <QDate>
#include <QString>
#include <span>

#include "practice/period_figures.h"
#include "practice/recorded_day.h"

// The figures of a period as HTML tables for the period report, each with its caption:
// 合計, 射順別, 立, 最長連続的中 and 矢所. Rates in whole percent, distances with one
// decimal, "—" where a figure does not exist (no position, no hit).
QString FigureTablesHtml(const PeriodFigures& figures);

// A table without caption, a row for each day: 日付, 総本数, 的中数, 的中率, 皆中.
QString DayTableHtml(std::span<const RecordedDay> days);

// A date as the report writes it, YYYY/MM/DD; "—" when not valid.
QString ReportDate(QDate date);
