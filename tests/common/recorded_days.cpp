/*
 * Builds the data of a day in memory from short test notation. Setters write into one shared
 * record and comment and return the object, so calls chain and a later call for an arrow replaces
 * the earlier value. Recorded() and File() compose their result afresh from that state.
 */
#include "common/recorded_days.h"

#include "practice/day_file.h"

std::array<std::int32_t, ArrowCount> Results(const QString& symbols) {
  std::array<std::int32_t, ArrowCount> hit{};
  int arrow = 0;
  for (const QChar c : symbols) {
    if (c == u' ') continue;
    // The position in the string is the stored value, so "○× 5" gives 1, 2, 5. A symbol not found
    // gives -1, raised to 0. At most ArrowCount symbols besides blanks may come.
    hit[arrow++] =
        c.isDigit() ? c.digitValue() : std::max(0, int(QStringLiteral("・○×失").indexOf(c)));
  }
  return hit;
}

HandMadeDay::HandMadeDay(const QString& results) { record_.Hit = Results(results); }

HandMadeDay& HandMadeDay::Shot(int index, QPoint position, bool shown) {
  record_.HittingX[index] = position.x();
  record_.HittingY[index] = position.y();
  record_.HittingShow[index] = shown;
  return *this;
}

HandMadeDay& HandMadeDay::Result(int index, std::int32_t value) {
  record_.Hit[index] = value;
  return *this;
}

HandMadeDay& HandMadeDay::Comment(const QStringList& lines) {
  comment_ = lines;
  return *this;
}

RecordedDay HandMadeDay::Recorded(QDate date) const {
  return RecordedDay(date, record_, ComposeCommentPart(comment_));
}

QByteArray HandMadeDay::File() const { return ComposeDayFile({}, record_, comment_); }
