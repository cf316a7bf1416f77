#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Whether a NUL byte ends a file's text (day files) or is text like any other byte (the
// settings file, whose lines are kept as others wrote them).
enum class NulByte { EndsText, IsText };

// The lines of a text file: split at CR LF, a lone CR or a lone LF; a NUL byte ends
// the text unless told otherwise; a final line break makes no extra empty line.
class LineReader {
 public:
  explicit LineReader(QByteArrayView text, NulByte nul = NulByte::EndsText);
  // The next line, a view into the text; false after the last one. Inline: day files
  // are read line by line on every calendar click.
  bool Next(QByteArrayView& line) {
    if (position_ >= text_.size()) return false;
    const char* begin = text_.data() + position_;
    const char* end = text_.data() + text_.size();
    const char* p = begin;
    while (p < end && *p != '\r' && *p != '\n') ++p;
    line = QByteArrayView(begin, p - begin);
    if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n') ++p;
    position_ = (p < end ? p + 1 : p) - text_.data();
    return true;
  }
  // The text from where the next line begins to the end.
  QByteArrayView rest() const { return text_.sliced(position_); }
  // Moves on by count bytes of rest(), which must end a line.
  void Skip(qsizetype count) { position_ += count; }

 private:
  QByteArrayView text_;
  qsizetype position_ = 0;
};

// All lines at once; the views point into bytes.
QList<QByteArrayView> SplitLines(QByteArrayView bytes, NulByte nul = NulByte::EndsText);

// Every line followed by CR LF, the last one included.
QByteArray JoinLines(const QList<QByteArray>& lines);

// Compares a line with an ASCII text without regard to letter case.
bool EqualsIgnoringCase(QByteArrayView line, QByteArrayView ascii);
