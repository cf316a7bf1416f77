#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>

#include "ui/hit_grid_view.h"

class OpenDay;
class QFrame;
class QScrollBar;

// The hit-entry page: the open day's results on a grid of eight rounds of four arrows,
// scrolled through its 50 rounds. A click on a square steps its result (not entered, ○, ×,
// 失, and round again); the keyboard enters results at the red frame, the grid's cursor.
// Columns count from the left and rows from the top; the rightmost column shows the lowest
// round in view and the bottom row its first arrow.
class HitGridPage : public QWidget {
  Q_OBJECT
 public:
  explicit HitGridPage(OpenDay& day, QWidget* parent = nullptr);

  // Draws the grid from the record: squares, labels, the red frame and the results.
  void RedrawHitImage();
  void ScrollBarChange();
  void HitImageClick(QPoint position);

  // Shows a day that was just opened: the red frame on the arrow after its last entered one
  // (arrow 1 on an empty day), where typing goes on, with rounds 1 to 8 scrolled as little as
  // shows it. Does not redraw.
  void ShowOpenedDay();
  // Puts the red frame on the arrow's square, scrolling as little as shows it; redraws.
  void PutGridCursorOn(int arrow);

  // The square with the red frame: column from the right, row from the bottom.
  int GridCursorCol() const { return gridCursorCol_; }
  int GridCursorRow() const { return gridCursorRow_; }
  // The pictures of a hit, a miss and a fault, drawn when first asked for.
  const QImage& Image1() const;
  const QImage& Image2() const;
  const QImage& Image3() const;

  QFrame* const Bevel4;
  HitGridView* const HitImage;
  QScrollBar* const ScrollBar;

 signals:
  // The grid was drawn again from the record: what shows the day's statistics follows.
  void redrawn();
  // The user set a result: Hit[arrow] was before, and the red frame went on to frameAfter.
  void resultEntered(int arrow, std::int32_t before, int frameAfter);

 private:
  void HitImageKeyPress(GridKey key);
  int ArrowUnderGridCursor() const;
  // PutGridCursorOn without the redraw.
  void PlaceGridCursor(int arrow);
  // Sets the arrow's result as a click does and puts the red frame on frameArrow. A result
  // that the arrow holds already is no edit: the frame moves alone.
  void EnterResult(int arrow, std::int32_t result, int frameArrow);

  OpenDay& day_;
  // An empty square: black outline, white inside.
  const QImage emptySquare_;
  int gridCursorCol_ = 0;
  int gridCursorRow_ = 0;
};
