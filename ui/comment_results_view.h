#pragma once

#include <QDate>
#include <QWidget>
#include <vector>

#include "practice/comment_search.h"

class CommentLineDelegate;
class CommentMatchModel;
class PracticeHistory;
class QLabel;
class QTreeView;

// What a search of the comments found: how many days, then a row for each, newest first,
// with its date, 的中率 ("—" for a day without arrows) and the comment line where the text
// begins (with the next one, when the text runs on into it), the text marked in it.
// Double-clicking a row (or Enter on it) chooses its day.
class CommentResultsView : public QWidget {
  Q_OBJECT
 public:
  explicit CommentResultsView(QWidget* parent = nullptr);

  // matches: found in history, which tells the days without arrows; it outlives the view.
  void Show(const QString& text, std::vector<CommentMatch> matches, const PracticeHistory& history);

 signals:
  void dayChosen(QDate date);

 private:
  QLabel* summary_;
  QTreeView* list_;
  CommentMatchModel* model_;
  CommentLineDelegate* lineDelegate_;
};
