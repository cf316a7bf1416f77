#include "ui/analysis_page.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "drawing/positions_picture.h"
#include "practice/practice_history.h"
#include "report/figure_tables.h"
#include "report/positions_legend.h"
#include "report/trend_chart.h"
#include "ui/comment_results_view.h"
#include "ui/day_calendar.h"
#include "ui/figure_table_view.h"

namespace {

constexpr QSize TrendSize(405, 164);
constexpr int TargetSide = 164;

const QString EmptyHistoryHint = QStringLiteral(
    "的中入力のページで矢の結果を入力すると、\nここに期間の成績と推移が表示されます。");
const QString EmptyPeriodHint =
    QStringLiteral("この期間に入力された矢はありません。\n上で期間を選び直してください。");

QToolButton* ViewButton(const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setCheckable(true);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QPushButton* ActionButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

QLabel* PictureLabel(const QString& name, QSize size, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFixedSize(size);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

AnalysisPage::AnalysisPage(PracticeHistory& history, const DayCalendar& calendar, QWidget* parent)
    : QWidget(parent), history_(history), calendar_(calendar) {
  chooser_ = new PeriodChooser(this);
  trendButton_ = ViewButton(QStringLiteral("推移"), this);
  positionsButton_ = ViewButton(QStringLiteral("矢所"), this);
  trendButton_->setChecked(true);
  auto* views = new QButtonGroup(this);
  views->addButton(trendButton_);
  views->addButton(positionsButton_);
  auto* top = new QHBoxLayout;
  top->setSpacing(2);
  top->addWidget(chooser_);
  top->addStretch();
  top->addWidget(trendButton_);
  top->addWidget(positionsButton_);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("commentSearch"));
  search_->setPlaceholderText(QStringLiteral("コメントを検索（全期間）"));
  search_->setClearButtonEnabled(true);
  // The record's backups, beside the search over the whole record.
  backupsButton_ = ActionButton(QStringLiteral("バックアップ…"), this);
  backupsButton_->setObjectName(QStringLiteral("backups"));
  connect(backupsButton_, &QPushButton::clicked, this, &AnalysisPage::backupsClicked);
  auto* whole = new QHBoxLayout;
  whole->setSpacing(4);
  whole->addWidget(search_, 1);
  whole->addWidget(backupsButton_);

  content_ = new QStackedWidget(this);
  figuresView_ = CreateFiguresView();
  emptyView_ = CreateEmptyView();
  results_ = new CommentResultsView(this);
  content_->addWidget(figuresView_);
  content_->addWidget(emptyView_);
  content_->addWidget(results_);
  notice_ = new QLabel(this);
  notice_->hide();

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(6, 4, 6, 4);
  page->setSpacing(4);
  page->addLayout(top);
  page->addLayout(CreateExportButtons());
  page->addLayout(whole);
  page->addWidget(content_, 1);
  page->addWidget(notice_);

  connect(chooser_, &PeriodChooser::changed, this, &AnalysisPage::ShowFigures);
  connect(&calendar, &QCalendarWidget::currentPageChanged, this, &AnalysisPage::ShowFigures);
  connect(trendButton_, &QToolButton::toggled, this, [this](bool trend) {
    pictures_->setCurrentWidget(trend ? trendPicture_ : positionsPanel_);
    DrawShownPicture();
  });
  connect(search_, &QLineEdit::textChanged, this, [this] {
    emit aboutToReadHistory();
    FindComments();
    ShowContent();
  });
  connect(results_, &CommentResultsView::dayChosen, this, &AnalysisPage::commentDayChosen);
}

QLayout* AnalysisPage::CreateExportButtons() {
  showReportButton_ = ActionButton(QStringLiteral("期間レポートを表示"), this);
  saveReportButton_ = ActionButton(QStringLiteral("期間レポートを保存…"), this);
  csvButton_ = ActionButton(QStringLiteral("CSVに書き出す…"), this);
  auto* tables = new QMenu(csvButton_);
  connect(tables->addAction(QStringLiteral("矢ごと（1本1行）")), &QAction::triggered, this,
          [this] { emit csvExportChosen(CsvTable::Arrows); });
  connect(tables->addAction(QStringLiteral("日ごと（1日1行）")), &QAction::triggered, this,
          [this] { emit csvExportChosen(CsvTable::Days); });
  csvButton_->setMenu(tables);
  connect(showReportButton_, &QPushButton::clicked, this, &AnalysisPage::showReportClicked);
  connect(saveReportButton_, &QPushButton::clicked, this, &AnalysisPage::saveReportClicked);

  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(showReportButton_);
  row->addWidget(saveReportButton_);
  row->addWidget(csvButton_);
  row->addStretch();
  return row;
}

QWidget* AnalysisPage::CreateFiguresView() {
  auto* view = new QWidget(this);
  pictures_ = new QStackedWidget(view);
  trendPicture_ = PictureLabel(QStringLiteral("trend"), TrendSize, pictures_);
  positionsPanel_ = CreatePositionsPanel();
  pictures_->addWidget(trendPicture_);
  pictures_->addWidget(positionsPanel_);
  pictures_->setFixedHeight(TrendSize.height());
  resultsTable_ = new FigureTableView(QStringLiteral("results"), view);
  summaryTable_ = new FigureTableView(QStringLiteral("summary"), view);
  roundsTable_ = new FigureTableView(QStringLiteral("rounds"), view);

  auto* tables = new QHBoxLayout;
  tables->setSpacing(6);
  tables->addWidget(resultsTable_, 1, Qt::AlignTop);
  tables->addWidget(summaryTable_, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(view);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(pictures_);
  layout->addLayout(tables);
  layout->addWidget(roundsTable_);
  layout->addStretch();
  return view;
}

QWidget* AnalysisPage::CreatePositionsPanel() {
  auto* panel = new QWidget(this);
  positionsPicture_ = PictureLabel(QStringLiteral("target"), QSize(TargetSide, TargetSide), panel);
  positionsTable_ = new FigureTableView(QStringLiteral("positions"), panel);
  auto* legend = new QLabel(panel);
  legend->setWordWrap(true);
  legend->setText(PositionsLegendHtml());

  auto* side = new QVBoxLayout;
  side->setSpacing(2);
  side->addWidget(positionsTable_);
  side->addWidget(legend);
  side->addStretch();
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(positionsPicture_, 0, Qt::AlignTop);
  layout->addLayout(side, 1);
  return panel;
}

QWidget* AnalysisPage::CreateEmptyView() {
  auto* view = new QWidget(this);
  auto* title = new QLabel(QStringLiteral("記録がありません"), view);
  QFont large = title->font();
  large.setPixelSize(16);
  large.setBold(true);
  title->setFont(large);
  title->setAlignment(Qt::AlignCenter);
  emptyHint_ = new QLabel(view);
  emptyHint_->setWordWrap(true);
  emptyHint_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(view);
  layout->setContentsMargins(24, 0, 24, 0);
  layout->setSpacing(10);
  layout->addStretch(1);  // a third of the room above, two below
  layout->addWidget(title);
  layout->addWidget(emptyHint_);
  layout->addStretch(2);
  return view;
}

void AnalysisPage::ShowFigures() {
  if (!isVisible()) return;
  const auto all = history_.AllDays();
  const Period span = all.empty() ? Period{} : Period{all.front().date(), all.back().date()};
  chooser_->SetContext(QDate(calendar_.yearShown(), calendar_.monthShown(), 1), calendar_.today(),
                       span);
  if (history_.revision() != searchedRevision_) FindComments();
  const Period period = chooser_->period();
  if (figuresShown_ && period == shownPeriod_ && history_.revision() == shownRevision_) return;
  figuresShown_ = true;
  shownPeriod_ = period;
  shownRevision_ = history_.revision();
  figures_ = FiguresOfPeriod(period.first, period.last, history_.Days(period.first, period.last));
  trendDrawn_ = false;
  positionsDrawn_ = false;
  ShowNotice();
  // A period with day files has a report and tables, even one of comments alone.
  const bool recorded = !history_.Days(period.first, period.last).empty();
  for (QPushButton* button : {showReportButton_, saveReportButton_, csvButton_})
    button->setEnabled(recorded);
  periodEmpty_ = figures_.results.arrows == 0 && figures_.positions.all.count == 0;
  if (periodEmpty_) {
    emptyHint_->setText(all.empty() ? EmptyHistoryHint : EmptyPeriodHint);
  } else {
    const FigureTables tables = TablesOfFigures(figures_);
    resultsTable_->Show(tables.results);
    summaryTable_->Show(tables.summary);
    roundsTable_->Show(tables.rounds);
    positionsTable_->Show(tables.positions);
  }
  ShowContent();
}

void AnalysisPage::FindComments() {
  searchedRevision_ = history_.revision();
  const QString text = search_->text();
  if (!text.isEmpty()) {
    commentSearch_.Update(history_);
    results_->Show(text, commentSearch_.Find(text));
  }
}

void AnalysisPage::ShowContent() {
  if (!search_->text().isEmpty())
    content_->setCurrentWidget(results_);
  else
    content_->setCurrentWidget(periodEmpty_ ? emptyView_ : figuresView_);
  DrawShownPicture();
}

void AnalysisPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RefreshAndShow();
}

void AnalysisPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
    RefreshAndShow();
}

void AnalysisPage::RefreshAndShow() {
  const std::uint64_t before = history_.revision();
  history_.Refresh();
  emit aboutToReadHistory();
  if (history_.revision() != before) emit historyRefreshed();
  ShowFigures();
}

void AnalysisPage::ShowNotice() {
  QString text;
  if (!history_.folderError().isEmpty())
    text = QStringLiteral("データフォルダを読めません：") + history_.folderError();
  else if (history_.skippedFiles() > 0)
    text = QStringLiteral("読めないファイル：%1件").arg(history_.skippedFiles());
  notice_->setText(text);
  notice_->setVisible(!text.isEmpty());
}

void AnalysisPage::DrawShownPicture() {
  if (content_->currentWidget() != figuresView_) return;
  const qreal ratio = devicePixelRatioF();
  if (pictures_->currentWidget() == trendPicture_ && !trendDrawn_) {
    QImage chart = DrawTrendChart(figures_.trend, TrendSize * ratio);
    chart.setDevicePixelRatio(ratio);
    trendPicture_->setPixmap(QPixmap::fromImage(chart));
    trendDrawn_ = true;
  } else if (pictures_->currentWidget() == positionsPanel_ && !positionsDrawn_) {
    QImage target = DrawPositionsPicture(history_.Days(shownPeriod_.first, shownPeriod_.last),
                                         figures_.positions.all, int(TargetSide * ratio));
    target.setDevicePixelRatio(ratio);
    positionsPicture_->setPixmap(QPixmap::fromImage(target));
    positionsDrawn_ = true;
  }
}
