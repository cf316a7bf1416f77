#pragma once

#include <QColor>

#include "drawing/canvas.h"
#include "practice/day_record.h"

// The marks of arrow positions on the target, as the page shows them and the report
// prints them: a small dot, or the arrow's number on white, in the canvas's colours.
inline const QColor MarkBlue(0, 0, 255);

// Arrow index's mark, in the canvas's current colours.
void DrawPositionMark(Canvas& canvas, const DayRecord& record, int index, bool asNumber);

// Every shown position's mark, in arrow order, in blue.
void DrawPositionMarks(Canvas& canvas, const DayRecord& record, bool asNumbers);
