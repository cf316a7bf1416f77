/*
 * Draws arrow marks at their recorded pixel coordinates, unscaled, with later arrows painted over
 * earlier ones.
 */
#include "drawing/position_marks.h"

#include "practice/number_text.h"

void DrawPositionMark(Canvas& canvas, const DayRecord& record, int index, bool asNumber) {
  const int x = record.HittingX[index];
  const int y = record.HittingY[index];
  if (asNumber) {
    // TextOut fills its box with the brush colour, which stays white afterwards.
    canvas.SetBrushColor(Qt::white);
    canvas.TextOut(x - 2, y - 4, MakeItAString(index + 1));
  } else {
    // Right and bottom are excluded, so x = 100 covers columns 98 to 101.
    canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
  }
}

void DrawPositionMarks(Canvas& canvas, const DayRecord& record, bool asNumbers) {
  canvas.SetColors(MarkBlue);
  for (int index = 0; index < ArrowCount; ++index)
    if (record.HasShownPosition(index)) DrawPositionMark(canvas, record, index, asNumbers);
}
