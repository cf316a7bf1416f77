#include "report/period_report_content.h"

#include <malloc.h>

#include "drawing/positions_picture.h"
#include "report/trend_chart.h"

namespace {

// The figures of the days, and their 矢所 pictures when they have a shown position: where the
// arrows went, and where the group's centre went month by month.
template <typename Day>
PeriodReportContent FiguresAndPicture(QDate first, QDate last, std::span<const Day> days,
                                      QDate made) {
  PeriodReportContent content{FiguresOfPeriod(first, last, days), {}, made, {}, {}, {}, {}};
  if (content.figures.positions.all.count > 0) {
    content.positionsPicture =
        DrawPositionsPicture(days, content.figures.positions.all, ReportPositionsPictureSide);
    content.months = PositionsByMonth(days);
    content.centresPicture = DrawCentresPicture(content.months, ReportPositionsPictureSide);
  }
  return content;
}

// The 推移 chart, when the period has entered arrows.
void DrawChart(PeriodReportContent& content) {
  if (content.figures.results.arrows > 0)
    content.trendChart = DrawTrendChart(content.figures.trend, ReportTrendChartSize);
}

}  // namespace

PeriodReportContent MakePeriodReportContent(QDate first, QDate last,
                                            std::span<const RecordedDay> days, QDate made,
                                            std::optional<TrendStep> step) {
  PeriodReportContent content = FiguresAndPicture(first, last, days, made);
  content.days = days;
  if (step && *step != content.figures.trend.step)
    content.figures.trend = TrendOf(first, last, days, *step);
  DrawChart(content);
  return content;
}

PeriodReportContent MakePeriodReportContent(QDate first, QDate last, std::vector<FiguresDay> days,
                                            QDate made) {
  PeriodReportContent content =
      FiguresAndPicture(first, last, std::span<const FiguresDay>(days), made);
  // The days are let go of, and their memory given back to the system, before the chart's
  // drawing loads its fonts: the two would otherwise add up.
  days = std::vector<FiguresDay>();
  malloc_trim(0);
  DrawChart(content);
  return content;
}
