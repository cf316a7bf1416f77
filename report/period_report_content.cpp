#include "report/period_report_content.h"

#include "drawing/positions_picture.h"
#include "report/trend_chart.h"

PeriodReportContent MakePeriodReportContent(QDate first, QDate last,
                                            std::span<const RecordedDay> days, QDate made) {
  PeriodReportContent content{FiguresOfPeriod(first, last, days), days, made, {}, {}, {}, {}};
  const PeriodFigures& figures = content.figures;
  if (figures.results.arrows > 0)
    content.trendChart = DrawTrendChart(figures.trend, ReportTrendChartSize);
  if (figures.positions.all.count > 0) {
    content.positionsPicture =
        DrawPositionsPicture(days, figures.positions.all, ReportPositionsPictureSide);
    content.months = PositionsByMonth(days);
    content.centresPicture = DrawCentresPicture(content.months, ReportPositionsPictureSide);
  }
  return content;
}
