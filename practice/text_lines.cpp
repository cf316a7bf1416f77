#include "practice/text_lines.h"

#include <cstring>

QList<QByteArrayView> SplitLines(QByteArrayView bytes) {
  if (const void* nul = std::memchr(bytes.data(), '\0', size_t(bytes.size())))
    bytes.truncate(static_cast<const char*>(nul) - bytes.data());
  QList<QByteArrayView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.append(bytes.sliced(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.append(bytes.sliced(start));
  return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines) {
  qsizetype size = 0;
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
  return line.size() == ascii.size() && qstrnicmp(line.data(), ascii.data(), size_t(ascii.size())) == 0;
}
