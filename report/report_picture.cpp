#include "report/report_picture.h"

#include "drawing/canvas.h"
#include "drawing/position_marks.h"
#include "drawing/target_picture.h"

QImage DrawReportPicture(const DayRecord& record, bool marksByNumber) {
  static const QImage target = DrawTargetPicture();
  QImage picture(target.size(), QImage::Format_RGB32);
  {
    Canvas canvas(picture);
    canvas.Draw(0, 0, target);
    DrawPositionMarks(canvas, record, marksByNumber);
  }
  return picture;
}
