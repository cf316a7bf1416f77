/*
 * Turns a selection command that would deselect or toggle an item into no change, and passes
 * QListWidget's other commands through.
 */
#include "ui/arrow_list.h"

QItemSelectionModel::SelectionFlags ArrowList::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return QItemSelectionModel::NoUpdate;
  return command;
}
