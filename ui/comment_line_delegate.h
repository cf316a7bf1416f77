#pragma once

#include <QString>
#include <QStyledItemDelegate>

// Draws a comment line of the search's results with every place of the text searched for
// marked, and a line too long for its cell shown around the first place, not cut off from
// its start. Lines after a line break (a text that ran on into them) follow a ⏎.
class CommentLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The marker's colour behind each place.
  static const QColor Marker;

  void SetSearched(const QString& text) { searched_ = text; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // One line high, as the row's other cells: the breaks are shown as marks.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QString searched_;
};
