/*
 * Shows a period's figures as one of three pictures in a stack, with tables beside and below it.
 * Show() fills the tables that come straight from the figures and marks all three pictures as not
 * drawn. DrawShownPicture() then draws the one in sight, and runs again when another button is
 * picked, the grouping changes or the view appears. Each picture has a flag that keeps it from
 * being drawn twice for the same figures.
 */
#include "ui/period_figures_view.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "drawing/positions_picture.h"
#include "practice/monthly_positions.h"
#include "practice/practice_history.h"
#include "report/figure_tables.h"
#include "report/positions_legend.h"
#include "report/trend_chart.h"
#include "ui/figure_table_view.h"

namespace {

constexpr QSize TrendSize(405, 164);
// The stack of pictures is fixed at the height of TrendSize, so the target must not be taller than
// that.
constexpr int TargetSide = 164;

// The groupings after 自動, in the order of the step list.
constexpr TrendStep Steps[] = {TrendStep::Day, TrendStep::Week, TrendStep::Month};

QString StepName(TrendStep step) {
  switch (step) {
    case TrendStep::Day:
      return QCoreApplication::translate("PeriodFiguresView", "日ごと");
    case TrendStep::Week:
      return QCoreApplication::translate("PeriodFiguresView", "週ごと");
    case TrendStep::Month:
      return QCoreApplication::translate("PeriodFiguresView", "月ごと");
  }
  // Reached only by a value outside the three steps, which gets an empty name.
  return {};
}

QToolButton* ViewButton(const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setCheckable(true);
  // A click leaves the keyboard focus where it was; the Tab key still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QLabel* PictureLabel(const QString& name, QSize size, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFixedSize(size);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* LegendLabel(const QString& html, QWidget* parent) {
  auto* legend = new QLabel(parent);
  legend->setWordWrap(true);
  legend->setText(html);
  return legend;
}

// A picture beside a table and the legend of the picture.
QWidget* PicturePanel(QLabel* picture, FigureTableView* table, QLabel* legend, QWidget* parent) {
  auto* panel = new QWidget(parent);
  // The three were made as children of the view. The panel takes them over, so that they show and
  // hide with it in the stack.
  picture->setParent(panel);
  table->setParent(panel);
  legend->setParent(panel);
  auto* side = new QVBoxLayout;
  side->setSpacing(2);
  side->addWidget(table);
  side->addWidget(legend);
  side->addStretch();
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(picture, 0, Qt::AlignTop);
  layout->addLayout(side, 1);
  return panel;
}

void ShowPicture(QLabel* label, QImage picture, qreal ratio) {
  // The picture comes in device pixels. At a ratio of 2, an image 328 pixels wide then fills a
  // label 164 wide instead of overflowing it.
  picture.setDevicePixelRatio(ratio);
  label->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace

PeriodFiguresView::PeriodFiguresView(const PracticeHistory& history, QWidget* parent)
    : QWidget(parent), history_(history) {
  // pictures_ is not set yet at this point. That does no harm because CreateControls() checks the
  // first button and fills the list before it connects their signals, so neither handler runs
  // during construction.
  controls_ = CreateControls();
  pictures_ = new QStackedWidget(this);
  trendPicture_ = PictureLabel(QStringLiteral("trend"), TrendSize, pictures_);
  positionsPanel_ = CreatePositionsPanel();
  centresPanel_ = CreateCentresPanel();
  // The first page added becomes the stack's current one, which has to match the button checked at
  // the start.
  pictures_->addWidget(trendPicture_);
  pictures_->addWidget(positionsPanel_);
  pictures_->addWidget(centresPanel_);
  pictures_->setFixedHeight(TrendSize.height());
  resultsTable_ = new FigureTableView(QStringLiteral("results"), this);
  summaryTable_ = new FigureTableView(QStringLiteral("summary"), this);
  roundsTable_ = new FigureTableView(QStringLiteral("rounds"), this);

  auto* tables = new QHBoxLayout;
  tables->setSpacing(6);
  tables->addWidget(resultsTable_, 1, Qt::AlignTop);
  tables->addWidget(summaryTable_, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(pictures_);
  layout->addLayout(tables);
  layout->addWidget(roundsTable_);
  layout->addStretch();
}

QWidget* PeriodFiguresView::CreateControls() {
  auto* row = new QWidget(this);
  trendButton_ = ViewButton(QCoreApplication::translate("PeriodFiguresView", "推移"), row);
  positionsButton_ = ViewButton(QCoreApplication::translate("PeriodFiguresView", "矢所"), row);
  centresButton_ = ViewButton(QCoreApplication::translate("PeriodFiguresView", "中心の推移"), row);
  trendButton_->setChecked(true);
  // The group is exclusive by default, so one view button is checked at a time.
  auto* views = new QButtonGroup(row);
  for (QToolButton* button : {trendButton_, positionsButton_, centresButton_})
    views->addButton(button);
  steps_ = new QComboBox(row);
  steps_->setObjectName(QStringLiteral("trendStep"));
  steps_->setToolTip(QCoreApplication::translate("PeriodFiguresView", "推移の点のまとめ方"));
  steps_->addItem(QString());  // 自動, named in Show()
  // Item n of the list stands for Steps[n - 1], since item 0 is 自動; ChosenStep() relies on this
  // order.
  for (const TrendStep step : Steps) steps_->addItem(StepName(step));
  steps_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Hidden with the other pictures, its room kept: the buttons stay where they are.
  QSizePolicy keepRoom = steps_->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  steps_->setSizePolicy(keepRoom);

  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (QToolButton* button : {trendButton_, positionsButton_, centresButton_})
    layout->addWidget(button);
  layout->addSpacing(4);
  layout->addWidget(steps_);

  connect(views, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* button, bool on) {
    // A pick toggles two buttons, the old one off and the new one on; only the second changes the
    // picture.
    if (!on) return;
    pictures_->setCurrentWidget(button == trendButton_       ? static_cast<QWidget*>(trendPicture_)
                                : button == positionsButton_ ? positionsPanel_
                                                             : centresPanel_);
    steps_->setVisible(button == trendButton_);
    DrawShownPicture();
  });
  connect(steps_, &QComboBox::currentIndexChanged, this, [this] {
    // Only the 推移 depends on the grouping, so the other two pictures stay valid.
    trendDrawn_ = false;
    DrawShownPicture();
  });
  return row;
}

QWidget* PeriodFiguresView::CreatePositionsPanel() {
  positionsPicture_ = PictureLabel(QStringLiteral("target"), QSize(TargetSide, TargetSide), this);
  positionsTable_ = new FigureTableView(QStringLiteral("positions"), this);
  return PicturePanel(positionsPicture_, positionsTable_, LegendLabel(PositionsLegendHtml(), this),
                      this);
}

QWidget* PeriodFiguresView::CreateCentresPanel() {
  centresPicture_ = PictureLabel(QStringLiteral("centres"), QSize(TargetSide, TargetSide), this);
  monthsTable_ = new FigureTableView(QStringLiteral("months"), this);
  return PicturePanel(centresPicture_, monthsTable_, LegendLabel(CentresLegendHtml(), this), this);
}

// Replaces the figures and everything shown from them. The table of months is not filled here: it
// needs the positions month by month, which DrawCentres() works out together with its picture.
void PeriodFiguresView::Show(const PeriodFigures& figures) {
  figures_ = figures;
  const FigureTables tables = TablesOfFigures(figures_);
  resultsTable_->Show(tables.results);
  summaryTable_->Show(tables.summary);
  roundsTable_->Show(tables.rounds);
  positionsTable_->Show(tables.positions);
  // Renaming an item does not change the current index, so the archer's choice stays and the
  // grouping's handler does not run.
  steps_->setItemText(0, QCoreApplication::translate("PeriodFiguresView", "自動（%1）")
                             .arg(StepName(figures_.trend.step)));
  trendDrawn_ = false;
  positionsDrawn_ = false;
  centresDrawn_ = false;
  DrawShownPicture();
}

// Catches up on a picture that Show() left undrawn while the view was hidden. Qt already counts
// the widget as visible here, so the check in DrawShownPicture() passes.
void PeriodFiguresView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  DrawShownPicture();
}

std::optional<TrendStep> PeriodFiguresView::ChosenStep() const {
  const int chosen = steps_->currentIndex();
  // Index 0 is 自動 and -1 means no item; index 2 gives Steps[1], 週ごと.
  if (chosen <= 0) return std::nullopt;
  return Steps[chosen - 1];
}

void PeriodFiguresView::DrawShownPicture() {
  // While hidden, the flags stay false and no days are read from the history; showEvent() comes
  // back here.
  if (!isVisible()) return;
  QWidget* shown = pictures_->currentWidget();
  if (shown == trendPicture_ && !trendDrawn_) {
    DrawTrend();
  } else if (shown == positionsPanel_ && !positionsDrawn_) {
    // The side is given in device pixels: 164 at a ratio of 1.25 makes 205.
    ShowPicture(positionsPicture_,
                DrawPositionsPicture(history_.Days(figures_.first, figures_.last),
                                     figures_.positions.all, int(TargetSide * devicePixelRatioF())),
                devicePixelRatioF());
    positionsDrawn_ = true;
  } else if (shown == centresPanel_ && !centresDrawn_) {
    DrawCentres();
  }
}

void PeriodFiguresView::DrawTrend() {
  const std::optional<TrendStep> chosen = ChosenStep();
  // The figures already hold the trend in their own grouping. If 自動 stands for 週ごと, choosing 週ごと
  // reuses that trend, while 月ごと reads the days and groups them anew.
  const Trend trend = chosen && *chosen != figures_.trend.step
                          ? TrendOf(figures_.first, figures_.last,
                                    history_.Days(figures_.first, figures_.last), *chosen)
                          : figures_.trend;
  ShowPicture(trendPicture_, trendPainter_.Draw(trend, TrendSize * devicePixelRatioF()),
              devicePixelRatioF());
  trendDrawn_ = true;
}

void PeriodFiguresView::DrawCentres() {
  // The picture needs the latest month's spread, the table the first month's too.
  const std::vector<MonthPositions> months =
      PositionsByMonth(history_.Days(figures_.first, figures_.last), MonthSpreads::FirstAndLatest);
  ShowPicture(centresPicture_, DrawCentresPicture(months, int(TargetSide * devicePixelRatioF())),
              devicePixelRatioF());
  // The first month and the latest: where the group was, and where it is.
  std::vector<MonthPositions> ends;
  // A history of one month gives one row rather than the same month twice, and a period without
  // months gives an empty table. From three months or more, those between are left out.
  if (!months.empty()) ends.push_back(months.front());
  if (months.size() > 1) ends.push_back(months.back());
  monthsTable_->Show(TableOfMonths(ends));
  centresDrawn_ = true;
}
