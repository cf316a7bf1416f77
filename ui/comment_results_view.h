#pragma once

#include <QDate>
#include <QWidget>
#include <vector>

#include "practice/comment_search.h"

class CommentMatchModel;
class QLabel;
class QTreeView;

// What a search of the comments found: how many days, then a row for each, newest first,
// with its date, 的中率 and the comment line where the text begins. Double-clicking a row
// (or Enter on it) chooses its day.
class CommentResultsView : public QWidget {
  Q_OBJECT
 public:
  explicit CommentResultsView(QWidget* parent = nullptr);

  void Show(const QString& text, std::vector<CommentMatch> matches);

 signals:
  void dayChosen(QDate date);

 private:
  QLabel* summary_;
  QTreeView* list_;
  CommentMatchModel* model_;
};
