#pragma once

#include <QDate>
#include <QSize>
#include <optional>
#include <span>
#include <vector>

#include "practice/figures_day.h"
#include "practice/period_trend.h"
#include "practice/recorded_day.h"
#include "report/period_report.h"

// The sizes the period report's pictures are drawn at, to print well on A4.
inline constexpr QSize ReportTrendChartSize(800, 360);
inline constexpr int ReportPositionsPictureSide = 400;

// Everything a period report of first to last shows: the figures, the days, and the 推移
// chart, the 矢所 picture and the picture of the month centres drawn by the analysis page's
// code at the sizes above. A period without entered arrows has no chart, one without a shown
// position neither picture of positions. days: the recorded days of the period, in date order; they
// must outlive the content. step: the 推移's grouping, none for the one that suits the period.
// Needs a QApplication (offscreen will do) for the chart.
PeriodReportContent MakePeriodReportContent(QDate first, QDate last,
                                            std::span<const RecordedDay> days, QDate made,
                                            std::optional<TrendStep> step = std::nullopt);
// The same for a record too long to hold whole: days are let go of once the 矢所 picture is
// drawn, and content.days is left empty; the page takes its days from a DaySource.
PeriodReportContent MakePeriodReportContent(QDate first, QDate last, std::vector<FiguresDay> days,
                                            QDate made);
