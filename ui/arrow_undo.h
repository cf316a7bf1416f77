#pragma once

#include <QUndoStack>
#include <cstdint>
#include <functional>

#include "practice/day_record.h"

class OpenDay;
class QWidget;

// Undo and redo of the open day's arrows: Ctrl+Z undoes the last change of a result or a
// position, Ctrl+Shift+Z or Ctrl+Y redoes it, anywhere in the window but in a box that
// keeps its own undo. The pages make each change themselves and then hand it in here.
// Undoing or redoing sets the arrays back or forth and has the window show the arrow. The day
// is modified after each, except where the arrows are back as they were when the day was
// opened or last written (the stack's clean state).
class ArrowUndo {
 public:
  struct Display {
    // A result was set: the red frame goes to frameArrow.
    std::function<void(int frameArrow)> showResult;
    // A position was set: the arrow list selects selectedArrow and the show box is ticked
    // or not, without touching any arrow's flag.
    std::function<void(int selectedArrow, bool showBoxTicked)> showPosition;
  };

  ArrowUndo(QWidget& window, OpenDay& day, Display display);

  // Hit[arrow] was before, and the frame went on to frameAfter. Undoing puts the frame on
  // the arrow, redoing on frameAfter.
  void ResultChanged(int arrow, std::int32_t before, int frameAfter);
  // The arrow's position was before, and the selection went on to selectedAfter with the
  // show box ticked.
  void PositionChanged(int arrow, ArrowPosition before, int selectedAfter);
  // Forgets every change: another day is open, or this one was cleared or erased.
  void Clear() { stack_.clear(); }
  // The day was written: the arrows as they are now are the file's.
  void DayWritten() { stack_.setClean(); }

 private:
  OpenDay& day_;
  Display display_;
  QUndoStack stack_;  // its changes refer to the two above
};
