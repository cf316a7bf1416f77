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

std::array<std::int32_t, ArrowCount> Results(const QString& symbols) {
  std::array<std::int32_t, ArrowCount> hit{};
  for (int i = 0; i < symbols.size(); ++i)
    hit[i] = std::int32_t(QStringLiteral("・○×失").indexOf(symbols[i]));
  return hit;
}

QByteArray DayFileOf(const QString& symbols, const QStringList& comment,
                     std::optional<QPoint> firstPosition) {
  DayRecord record;
  record.Hit = Results(symbols);
  if (firstPosition) {
    record.HittingX[0] = firstPosition->x();
    record.HittingY[0] = firstPosition->y();
    record.HittingShow[0] = true;
  }
  return ComposeDayFile({}, record, comment);
}
