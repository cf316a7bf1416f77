/*
 * Wraps each change of a result or a position in a command on one QUndoStack, holding the value
 * before, the value after and where the display should go. The page changes the day first and then
 * reports it here, so the redo that push runs is skipped. Later undos and redos write to the
 * OpenDay and then call the Display functions.
 */
#include "ui/arrow_undo.h"

#include <QAction>
#include <QWidget>
#include <utility>

#include "practice/open_day.h"
#include "ui/undo_keys.h"

namespace {

// A change that the window has already made when it is handed in: the first redo, which
// QUndoStack::push runs, has nothing left to do.
class MadeChange : public QUndoCommand {
 public:
  void redo() final {
    if (made_) Apply(true);
    made_ = true;
  }
  void undo() final { Apply(false); }

 protected:
  virtual void Apply(bool forth) = 0;

 private:
  bool made_ = false;
};

class ResultChange : public MadeChange {
 public:
  ResultChange(OpenDay& day, const ArrowUndo::Display& display, int arrow, std::int32_t before,
               int frameAfter)
      : day_(day),
        display_(display),
        arrow_(arrow),
        before_(before),
        after_(day.record().Hit[arrow]),
        frameAfter_(frameAfter) {}

 private:
  void Apply(bool forth) override {
    day_.SetResult(arrow_, forth ? after_ : before_);
    display_.showResult(forth ? frameAfter_ : arrow_);
  }

  OpenDay& day_;
  const ArrowUndo::Display& display_;
  int arrow_;
  std::int32_t before_;
  std::int32_t after_;
  int frameAfter_;
};

class PositionChange : public MadeChange {
 public:
  PositionChange(OpenDay& day, const ArrowUndo::Display& display, int arrow, ArrowPosition before,
                 int selectedAfter)
      : day_(day),
        display_(display),
        arrow_(arrow),
        before_(before),
        after_(ArrowPosition::Of(day.record(), arrow)),
        selectedAfter_(selectedAfter) {}

 private:
  void Apply(bool forth) override {
    day_.SetPosition(arrow_, forth ? after_ : before_);
    // Redoing goes where the selection had moved, with the box ticked; undoing returns to the
    // arrow itself, with the box as its earlier position had it.
    if (forth)
      display_.showPosition(selectedAfter_, true);
    else
      display_.showPosition(arrow_, before_.shown);
  }

  OpenDay& day_;
  const ArrowUndo::Display& display_;
  int arrow_;
  ArrowPosition before_;
  ArrowPosition after_;
  int selectedAfter_;
};

}  // namespace

ArrowUndo::ArrowUndo(QWidget& window, OpenDay& day, Display display)
    : day_(day), display_(std::move(display)) {
  QAction* undo = stack_.createUndoAction(&window);
  undo->setShortcut(UndoKey());
  QAction* redo = stack_.createRedoAction(&window);
  redo->setShortcuts(RedoKeys());
  window.addActions({undo, redo});
  // Fires when undo or redo reaches the clean state, and also when Clear or DayWritten makes an
  // unclean stack clean.
  QObject::connect(&stack_, &QUndoStack::cleanChanged, &stack_, [this](bool clean) {
    if (clean) day_.ArrowChangesUndone();
  });
}

void ArrowUndo::ResultChanged(int arrow, std::int32_t before, int frameAfter) {
  // Entering the same result again would otherwise leave an undo step that changes nothing.
  if (day_.record().Hit[arrow] == before) return;
  stack_.push(new ResultChange(day_, display_, arrow, before, frameAfter));
}

void ArrowUndo::PositionChanged(int arrow, ArrowPosition before, int selectedAfter) {
  stack_.push(new PositionChange(day_, display_, arrow, before, selectedAfter));
}
