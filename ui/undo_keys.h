#pragma once

#include <QKeySequence>
#include <QList>

// The keys that undo and redo, the same in the whole window whatever the platform binds:
// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.
inline QKeySequence UndoKey() { return QKeySequence(Qt::CTRL | Qt::Key_Z); }
inline QList<QKeySequence> RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}
