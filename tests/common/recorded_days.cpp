#include "common/recorded_days.h"

#include "practice/day_file.h"

RecordedDay MakeRecordedDay(QDate date, std::initializer_list<ArrowEntry> arrows,
                            const QStringList& comment) {
  DayRecord record;
  for (const ArrowEntry& arrow : arrows) {
    record.Hit[arrow.index] = arrow.result;
    record.HittingX[arrow.index] = arrow.position.x();
    record.HittingY[arrow.index] = arrow.position.y();
    record.HittingShow[arrow.index] = arrow.show;
  }
  return RecordedDay(date, record, ComposeCommentPart(comment));
}
