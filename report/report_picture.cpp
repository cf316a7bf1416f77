#include "report/report_picture.h"

#include "drawing/canvas.h"
#include "drawing/position_marks.h"
#include "drawing/target_picture.h"

QImage DrawReportPicture(const DayRecord& record, bool marksByNumber) {
  static const QImage target = DrawTargetPicture();
  // One surface for every report, drawn over whole each time: fresh memory of its size
  // costs a report more than all its drawing. A picture still held from an earlier report
  // keeps its own copy.
  static QImage surface(target.size(), QImage::Format_RGB32);
  {
    Canvas canvas(surface);
    canvas.Draw(0, 0, target);
    DrawPositionMarks(canvas, record, marksByNumber);
  }
  return surface;
}
