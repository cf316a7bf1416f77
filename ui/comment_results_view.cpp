#include "ui/comment_results_view.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

#include "practice/practice_history.h"
#include "report/figure_tables.h"
#include "ui/comment_line_delegate.h"

// The matches as rows of three columns. A model rather than items: a search that matches
// thousands of days costs the list only the rows it shows.
class CommentMatchModel : public QAbstractTableModel {
 public:
  enum Column { DateColumn, RateColumn, LineColumn, Columns };

  using QAbstractTableModel::QAbstractTableModel;

  // history: where the matches were found, which tells the days without arrows.
  void SetMatches(std::vector<CommentMatch> matches, const PracticeHistory& history) {
    beginResetModel();
    matches_ = std::move(matches);
    history_ = &history;
    endResetModel();
  }
  QDate DateAt(int row) const { return matches_[size_t(row)].date; }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : int(matches_.size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : Columns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole) return AlignmentOf(index.column());
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const CommentMatch& match = matches_[size_t(index.row())];
    switch (index.column()) {
      case DateColumn:
        return FigureDate(match.date);
      case RateColumn:
        return RateOf(match);
      default:
        return match.lines;
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return AlignmentOf(section);
    if (role != Qt::DisplayRole) return {};
    const QString heads[] = {QCoreApplication::translate("CommentResultsView", "日付"),
                             QCoreApplication::translate("CommentResultsView", "的中率"),
                             QCoreApplication::translate("CommentResultsView", "コメント")};
    return heads[section];
  }

 private:
  // The rate as a number, on the right; the date and the line on the left.
  static int AlignmentOf(int column) {
    return column == RateColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                : int(Qt::AlignLeft | Qt::AlignVCenter);
  }

  // Asked for the rows shown alone: a day without arrows has no rate.
  QString RateOf(const CommentMatch& match) const {
    const RecordedDay* day = history_->Day(match.date);
    return day != nullptr && day->figures().results.arrows == 0 ? FigureRate({})
                                                                : FigurePercent(match.rate);
  }

  std::vector<CommentMatch> matches_;
  const PracticeHistory* history_ = nullptr;
};

CommentResultsView::CommentResultsView(QWidget* parent)
    : QWidget(parent),
      summary_(new QLabel(this)),
      list_(new QTreeView(this)),
      model_(new CommentMatchModel(this)),
      lineDelegate_(new CommentLineDelegate(this)) {
  // The text searched for is shown as typed, never as markup, and a long one does not widen
  // the page.
  summary_->setTextFormat(Qt::PlainText);
  summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  list_->setObjectName(QStringLiteral("commentResults"));
  list_->setModel(model_);
  list_->setItemDelegateForColumn(CommentMatchModel::LineColumn, lineDelegate_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAlternatingRowColors(true);
  list_->setAllColumnsShowFocus(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTextElideMode(Qt::ElideRight);
  QHeaderView* header = list_->header();
  header->setStretchLastSection(true);
  header->setSectionsMovable(false);
  // Sized by their widest text, not by the rows: a search may find thousands of days.
  const QFontMetrics metrics = list_->fontMetrics();
  const int padding = 3 * metrics.averageCharWidth();
  header->resizeSection(CommentMatchModel::DateColumn,
                        metrics.horizontalAdvance(QStringLiteral("0000/00/00")) + padding);
  header->resizeSection(
      CommentMatchModel::RateColumn,
      metrics.horizontalAdvance(QCoreApplication::translate("CommentResultsView", "的中率")) +
          padding);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(summary_);
  layout->addWidget(list_, 1);
  connect(list_, &QTreeView::activated, this,
          [this](const QModelIndex& index) { emit dayChosen(model_->DateAt(index.row())); });
}

void CommentResultsView::Show(const QString& text, std::vector<CommentMatch> matches,
                              const PracticeHistory& history) {
  summary_->setText(
      matches.empty()
          ? QCoreApplication::translate("CommentResultsView", "「%1」を含むコメントはありません")
                .arg(text)
          : QCoreApplication::translate(
                "CommentResultsView",
                "「%1」を含むコメント：%2日（新しい順、ダブルクリックで開く）")
                .arg(text)
                .arg(matches.size()));
  lineDelegate_->SetSearched(text);
  model_->SetMatches(std::move(matches), history);
  list_->scrollToTop();
}
