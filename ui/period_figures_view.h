#pragma once

#include <QWidget>
#include <optional>

#include "practice/period_figures.h"
#include "report/trend_chart.h"

class FigureTableView;
class PracticeHistory;
class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;

// The figures of a period on the 分析 page: one picture and small tables below it. Its
// controls, which the page places above it, choose the picture: the 推移, by the grouping
// that suits the period or by the one the archer chose beside the buttons (日ごと, 週ごと,
// 月ごと), which holds for every period until changed; the 矢所; and the 中心の推移, where the
// group went month by month, beside its first and latest months.
class PeriodFiguresView : public QWidget {
  Q_OBJECT
 public:
  explicit PeriodFiguresView(const PracticeHistory& history, QWidget* parent = nullptr);

  // Shows figures, worked out from the history as it holds them now; a picture is drawn when
  // it is first seen, from the history as it is then.
  void Show(const PeriodFigures& figures);
  // The buttons that choose the picture, and the 推移's grouping, in one row.
  QWidget* controls() const { return controls_; }

  // The 推移's grouping chosen: none for the one that suits the period.
  std::optional<TrendStep> ChosenStep() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* CreateControls();
  QWidget* CreatePositionsPanel();
  QWidget* CreateCentresPanel();
  // Draws the picture that is shown, unless it shows the figures already.
  void DrawShownPicture();
  void DrawTrend();
  void DrawCentres();
  const PracticeHistory& history_;
  PeriodFigures figures_;
  TrendChartPainter trendPainter_;

  QWidget* controls_;
  QToolButton* trendButton_;
  QToolButton* positionsButton_;
  QToolButton* centresButton_;
  QComboBox* steps_;
  QStackedWidget* pictures_;
  QLabel* trendPicture_;
  QWidget* positionsPanel_;
  QLabel* positionsPicture_;
  QWidget* centresPanel_;
  QLabel* centresPicture_;
  FigureTableView* resultsTable_;
  FigureTableView* summaryTable_;
  FigureTableView* roundsTable_;
  FigureTableView* positionsTable_;
  FigureTableView* monthsTable_;

  // Whether each picture shows the figures.
  bool trendDrawn_ = false;
  bool positionsDrawn_ = false;
  bool centresDrawn_ = false;
};
