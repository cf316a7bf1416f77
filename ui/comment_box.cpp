#include "ui/comment_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>

#include "ui/undo_keys.h"

namespace {

QKeySequence KeysOf(const QKeyEvent& event) { return QKeySequence(event.keyCombination()); }

bool IsUndoOrRedo(const QKeyEvent& event) {
  return KeysOf(event) == UndoKey() || RedoKeys().contains(KeysOf(event));
}

bool HasNul(const QString& text) { return text.contains(QChar::Null); }

QString WithoutNul(QString text) { return text.remove(QChar::Null); }

}  // namespace

CommentBox::CommentBox(QWidget* parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!composing_) emit edited();
  });
}

bool CommentBox::event(QEvent* event) {
  // Claimed before the window's shortcuts see them.
  if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void CommentBox::keyPressEvent(QKeyEvent* event) {
  if (KeysOf(*event) == UndoKey()) return undo();
  if (IsUndoOrRedo(*event)) return redo();
  if (!HasNul(event->text())) return QPlainTextEdit::keyPressEvent(event);
  QKeyEvent clean(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                  event->nativeVirtualKey(), event->nativeModifiers(), WithoutNul(event->text()),
                  event->isAutoRepeat(), event->count(), event->device());
  QPlainTextEdit::keyPressEvent(&clean);
  event->setAccepted(clean.isAccepted());
}

void CommentBox::inputMethodEvent(QInputMethodEvent* event) {
  // A composition that begins over a selection takes the selection's place.
  const QScopedValueRollback composing(
      composing_, event->commitString().isEmpty() && event->replacementLength() == 0 &&
                      !(textCursor().hasSelection() && !event->preeditString().isEmpty()));
  if (!HasNul(event->commitString())) return QPlainTextEdit::inputMethodEvent(event);
  QInputMethodEvent clean(event->preeditString(), event->attributes());
  clean.setCommitString(WithoutNul(event->commitString()), event->replacementStart(),
                        event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&clean);
  event->setAccepted(clean.isAccepted());
}

void CommentBox::insertFromMimeData(const QMimeData* source) {
  // The source is read once, and what the box inserts is its own copy: the clipboard of a
  // program that is closing may answer one question and then none, and Qt, asking it again,
  // ended this program.
  const QString text = source->text();
  if (text.isEmpty()) return;
  QMimeData own;
  own.setText(WithoutNul(text));
  QPlainTextEdit::insertFromMimeData(&own);
}
