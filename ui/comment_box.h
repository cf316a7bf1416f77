#pragma once

#include <QPlainTextEdit>

// The box that holds the day's comment. It never holds U+0000: a day file's text ends at
// that character, so whatever followed it would be lost at the next load. The character
// is dropped from whatever is typed, composed, pasted or dropped into the box. The keys
// that undo and redo the day's arrows elsewhere in the window undo and redo its typing.
class CommentBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit CommentBox(QWidget* parent = nullptr);

 signals:
  // The box's text has changed. The pre-edit text of an input method's composition is
  // shown in the box but is no part of its text until it is committed.
  void edited();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  bool composing_ = false;  // an input method changes its pre-edit text alone
};
