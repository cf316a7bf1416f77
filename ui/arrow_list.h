#pragma once

#include <QListWidget>

// The list of a day's arrows, of which exactly one is always selected: a Ctrl+click or
// Ctrl+Space on the selected arrow, which would take its highlight away, leaves it be.
class ArrowList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};
