/*
 * The text is cut at its first NUL once, when the reader is made, so that the loop over the lines
 * need not test for it.
 */
#include "practice/text_lines.h"

#include <cstring>

LineReader::LineReader(QByteArrayView text, NulByte nul) : text_(text) {
  if (nul == NulByte::IsText || text.isEmpty()) return;  // no memchr on an empty view's null
  if (const void* found = std::memchr(text.data(), '\0', size_t(text.size())))
    text_.truncate(static_cast<const char*>(found) - text.data());
}

QList<QByteArrayView> SplitLines(QByteArrayView bytes, NulByte nul) {
  QList<QByteArrayView> lines;
  LineReader reader(bytes, nul);
  for (QByteArrayView line; reader.Next(line);) lines.append(line);
  return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines) {
  qsizetype size = 0;
  // The 2 is for CR LF, so one reservation holds everything: lines of 3 and 0 bytes take 7.
  for (const QByteArray& line : lines) size += line.size() + 2;
  QByteArray text;
  text.reserve(size);
  for (const QByteArray& line : lines) {
    text.append(line);
    text.append("\r\n", 2);
  }
  return text;
}

bool EqualsIgnoringCase(QByteArrayView line, QByteArrayView ascii) {
  // Without the size test, a longer line that begins with ascii would match.
  return line.size() == ascii.size() &&
         qstrnicmp(line.data(), ascii.data(), size_t(ascii.size())) == 0;
}
