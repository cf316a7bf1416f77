/*
 * Builds the analysis page and decides when its figures must be worked out again. Showing the
 * page, activating its window, turning the calendar's month or choosing a period leads to
 * ShowFigures, which returns early when neither the period nor the history's revision has moved
 * since the last time. Typing in the search field takes a shorter path that finds comments and
 * leaves the figures alone. Figures and search results each remember the revision they came from,
 * and ShowContent settles which of the three stacked views is seen.
 */
#include "ui/analysis_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "practice/practice_history.h"
#include "ui/comment_results_view.h"
#include "ui/day_calendar.h"
#include "ui/period_figures_view.h"

namespace {

const char EmptyHistoryHint[] = QT_TRANSLATE_NOOP(
    "AnalysisPage",
    "的中入力のページで矢の結果を入力すると、\nここに期間の成績と推移が表示されます。");
const char EmptyPeriodHint[] = QT_TRANSLATE_NOOP(
    "AnalysisPage", "この期間に入力された矢はありません。\n上で期間を選び直してください。");

QPushButton* ActionButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

AnalysisPage::AnalysisPage(PracticeHistory& history, const DayCalendar& calendar, QWidget* parent)
    : QWidget(parent), history_(history), calendar_(calendar) {
  chooser_ = new PeriodChooser(this);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("commentSearch"));
  search_->setPlaceholderText(
      QCoreApplication::translate("AnalysisPage", "コメントを検索（全期間）"));
  search_->setClearButtonEnabled(true);
  // The record's backups, beside the search over the whole record.
  backupsButton_ = ActionButton(QCoreApplication::translate("AnalysisPage", "バックアップ…"), this);
  backupsButton_->setObjectName(QStringLiteral("backups"));
  connect(backupsButton_, &QPushButton::clicked, this, &AnalysisPage::backupsClicked);
  auto* whole = new QHBoxLayout;
  whole->setSpacing(4);
  whole->addWidget(search_, 1);
  whole->addWidget(backupsButton_);

  content_ = new QStackedWidget(this);
  figuresView_ = new PeriodFiguresView(history_, this);
  emptyView_ = CreateEmptyView();
  results_ = new CommentResultsView(this);
  content_->addWidget(figuresView_);
  content_->addWidget(emptyView_);
  content_->addWidget(results_);
  // What the page could not read, on the left of the row that chooses the picture: a long
  // message is cut at the row's end, and shown whole as the tooltip.
  notice_ = new QLabel(this);
  // Ignored makes the row disregard the label's width hint, so a long message cannot widen the
  // page; the stretch factor gives it the room the controls leave.
  notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* pictureRow = new QHBoxLayout;
  pictureRow->setSpacing(4);
  pictureRow->addWidget(notice_, 1);
  // The controls leave the figures view for this row, so the stack no longer hides them along with
  // that view; ShowContent has to do it.
  pictureRow->addWidget(figuresView_->controls());

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(6, 4, 6, 4);
  page->setSpacing(3);
  page->addWidget(chooser_);
  page->addLayout(CreateExportButtons());
  page->addLayout(whole);
  page->addLayout(pictureRow);
  page->addWidget(content_, 1);

  connect(chooser_, &PeriodChooser::changed, this, &AnalysisPage::ShowFigures);
  connect(&calendar, &QCalendarWidget::currentPageChanged, this, &AnalysisPage::ShowFigures);
  // Unwritten entries are told first, so that the search reads them too. shownRevision_ does not
  // move here, so the next ShowFigures still notices that the history is newer than the figures.
  connect(search_, &QLineEdit::textChanged, this, [this] {
    emit aboutToReadHistory();
    FindComments();
    ShowContent();
  });
  connect(results_, &CommentResultsView::dayChosen, this, &AnalysisPage::commentDayChosen);
}

QLayout* AnalysisPage::CreateExportButtons() {
  showReportButton_ =
      ActionButton(QCoreApplication::translate("AnalysisPage", "期間レポートを表示"), this);
  saveReportButton_ =
      ActionButton(QCoreApplication::translate("AnalysisPage", "期間レポートを保存…"), this);
  csvButton_ = ActionButton(QCoreApplication::translate("AnalysisPage", "CSVに書き出す…"), this);
  // setMenu does not take ownership, so the button is made the menu's parent. With a menu set, a
  // click opens it instead of starting an export.
  auto* tables = new QMenu(csvButton_);
  connect(tables->addAction(QCoreApplication::translate("AnalysisPage", "矢ごと（1本1行）")),
          &QAction::triggered, this, [this] { emit csvExportChosen(CsvTable::Arrows); });
  connect(tables->addAction(QCoreApplication::translate("AnalysisPage", "日ごと（1日1行）")),
          &QAction::triggered, this, [this] { emit csvExportChosen(CsvTable::Days); });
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

std::optional<TrendStep> AnalysisPage::trendStep() const { return figuresView_->ChosenStep(); }

QWidget* AnalysisPage::CreateEmptyView() {
  auto* view = new QWidget(this);
  auto* title = new QLabel(QCoreApplication::translate("AnalysisPage", "記録がありません"), view);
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
  // A hidden page records nothing as shown, so the comparison below still catches whatever changed
  // meanwhile once showEvent leads here again.
  if (!isVisible()) return;
  const auto all = history_.AllDays();
  // Relies on the days being in date order, since the span runs from the first one's date to the
  // last one's.
  const Period span = all.empty() ? Period{} : Period{all.front().date(), all.back().date()};
  chooser_->SetContext(QDate(calendar_.yearShown(), calendar_.monthShown(), 1), calendar_.today(),
                       span);
  // Must come before the early return and use its own revision: a search typed after a change may
  // have moved searchedRevision_ to 8 while shownRevision_ is still 7, and then just the figures
  // are due.
  if (history_.revision() != searchedRevision_) FindComments();
  const Period period = chooser_->period();
  // figuresShown_ covers the first call, when the initial shownPeriod_ and revision 0 could match
  // although nothing has been shown yet.
  if (figuresShown_ && period == shownPeriod_ && history_.revision() == shownRevision_) return;
  figuresShown_ = true;
  shownPeriod_ = period;
  shownRevision_ = history_.revision();
  const auto days = history_.Days(period.first, period.last);
  const PeriodFigures figures = FiguresOfPeriod(history_, period.first, period.last, spreads_);
  ShowNotice();
  // A period with day files has a report and tables, even one of comments alone.
  for (QPushButton* button : {showReportButton_, saveReportButton_, csvButton_})
    button->setEnabled(!days.empty());
  // One position without a result is enough to show the figures. Three days that hold comments
  // alone give 0 and 0: the buttons work, yet the empty state appears.
  periodEmpty_ = figures.results.arrows == 0 && figures.positions.all.count == 0;
  if (periodEmpty_)
    emptyHint_->setText(QCoreApplication::translate(
        "AnalysisPage", all.empty() ? EmptyHistoryHint : EmptyPeriodHint));
  else
    figuresView_->Show(figures);
  ShowContent();
}

void AnalysisPage::FindComments() {
  // Noted even when the field is empty and no search is made: the results are out of sight then,
  // and the next text typed searches anew.
  searchedRevision_ = history_.revision();
  const QString text = search_->text();
  if (!text.isEmpty()) {
    commentSearch_.Update(history_);
    results_->Show(text, commentSearch_.Find(text), history_);
  }
}

void AnalysisPage::ShowContent() {
  if (!search_->text().isEmpty())
    content_->setCurrentWidget(results_);
  else
    content_->setCurrentWidget(periodEmpty_ ? emptyView_ : figuresView_);
  figuresView_->controls()->setVisible(content_->currentWidget() == figuresView_);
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
  // Taken before both steps that can move the revision, the look at the folder and the listeners'
  // entries, so that a single historyRefreshed covers either or both.
  const std::uint64_t before = history_.revision();
  history_.Refresh();
  emit aboutToReadHistory();
  if (history_.revision() != before) emit historyRefreshed();
  ShowFigures();
}

void AnalysisPage::ShowNotice() {
  QString text;
  // A folder that cannot be read outranks skipped files. With neither, the empty text clears the
  // earlier message and its tooltip.
  if (!history_.folderError().isEmpty())
    text = QCoreApplication::translate("AnalysisPage", "データフォルダを読めません：") +
           history_.folderError();
  else if (history_.skippedFiles() > 0)
    text = QCoreApplication::translate("AnalysisPage", "読めないファイル：%1件")
               .arg(history_.skippedFiles());
  notice_->setText(text);
  notice_->setToolTip(text);
}
