#pragma once

#include <optional>

#include "ui/picture_view.h"

class QFocusFrame;
class QKeyEvent;

// What a key does on the hit grid.
enum class GridKey {
  Left,  // the red frame one square over, scrolling by a round at the grid's edge
  Right,
  Up,
  Down,
  First,      // the first arrow
  AfterLast,  // the arrow after the last entered one
  Hit,        // a result for the framed arrow, then the frame on the next one
  Miss,
  Fault,
  NotEntered,
  Clear,  // the framed arrow not entered; the frame stays
  Back,   // the frame one arrow back, and that arrow not entered
  Cycle,  // the framed arrow's next result in the click cycle, as a click
};

// The grid's key of a key event; nullopt for a key that is no grid's. Shift and the keypad
// leave a key what it is; with Ctrl, Alt or Meta it is another command.
std::optional<GridKey> GridKeyOf(const QKeyEvent& event);

// The hit grid's picture. It takes the keyboard focus from a click or from Tab, shows a
// focus frame around itself while it has it, and reports the keys of the grid; every
// other key goes on to its parent as usual.
class HitGridView : public PictureView {
  Q_OBJECT
 public:
  explicit HitGridView(QWidget* parent);

 signals:
  void keyPressed(GridKey key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Drawn outside the picture, so that the grid's own pixels stay as they are.
  QFocusFrame* focusFrame_;
};
