#include "report/ini_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/shift_jis.h"
#include "practice/system_error_text.h"
#include "practice/text_lines.h"

namespace {

QList<QByteArray> Lines(QByteArrayView text) {
  QList<QByteArray> lines;
  for (const QByteArrayView line : SplitLines(text, NulByte::IsText))
    lines.append(line.toByteArray());
  return lines;
}

bool SameName(QByteArrayView stored, const QString& name) {
  return DecodeShiftJis(stored).compare(name, Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line; nullopt for any other line.
std::optional<QByteArrayView> SectionName(QByteArrayView line) {
  line = line.trimmed();
  // The last bracket is taken because a ']' byte can also be the second half of a Shift-JIS
  // character in the name. In "[ab]" close is 3, and the two bytes from index 1 are the name.
  const qsizetype close = line.lastIndexOf(']');
  if (!line.startsWith('[') || close < 0) return std::nullopt;
  return line.sliced(1, close - 1).trimmed();
}

// A key line is its name, "=" and its value; a line without "=" is a name alone.
QByteArrayView KeyName(QByteArrayView line) {
  // A byte search is enough: '=' is 0x3D, and the second byte of a Shift-JIS character is at least
  // 0x40.
  const qsizetype equals = line.indexOf('=');
  return (equals < 0 ? line : line.first(equals)).trimmed();
}

QByteArrayView KeyValue(QByteArrayView line) {
  const qsizetype equals = line.indexOf('=');
  // The first '=' separates, so "a = b = c" has the value "b = c".
  return equals < 0 ? QByteArrayView() : line.sliced(equals + 1).trimmed();
}

// A section's header line and the line after its last line that is not blank.
struct SectionSpan {
  qsizetype header = -1;
  qsizetype end = -1;
};

SectionSpan FindSection(const QList<QByteArray>& lines, const QString& name) {
  // For the lines [A], x=1, a blank and [B], the span of A has header 0 and end 2, so a new key
  // goes in above the blank line. The next header ends the span, even one that repeats the name.
  SectionSpan span;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::optional<QByteArrayView> header = SectionName(lines[i]);
    if (span.header < 0) {
      if (header && SameName(*header, name)) span = {i, i + 1};
    } else if (header) {
      break;
    } else if (!lines[i].trimmed().isEmpty()) {
      span.end = i + 1;
    }
  }
  return span;
}

qsizetype FindKey(const QList<QByteArray>& lines, SectionSpan span, const QString& key) {
  for (qsizetype i = span.header + 1; i < span.end; ++i)
    if (SameName(KeyName(lines[i]), key)) return i;
  return -1;
}

}  // namespace

QString IniValue(QByteArrayView text, const QString& section, const QString& key) {
  const QList<QByteArray> lines = Lines(text);
  const SectionSpan span = FindSection(lines, section);
  if (span.header < 0) return {};
  const qsizetype line = FindKey(lines, span, key);
  return line < 0 ? QString() : DecodeShiftJis(KeyValue(lines[line]));
}

QByteArray WithIniEntries(QByteArrayView text, const QList<IniEntry>& entries) {
  QList<QByteArray> lines = Lines(text);
  for (const IniEntry& entry : entries) {
    const QByteArray value = '=' + EncodeShiftJis(entry.value);
    // Looked up afresh for each entry, because an insertion shifts the lines and a section
    // appended for one entry must be found by the next.
    const SectionSpan span = FindSection(lines, entry.section);
    if (span.header < 0) {
      lines.append('[' + EncodeShiftJis(entry.section) + ']');
      lines.append(EncodeShiftJis(entry.key) + value);
      continue;
    }
    // An existing key keeps its spelling and its place.
    const qsizetype line = FindKey(lines, span, entry.key);
    if (line >= 0)
      lines[line] = KeyName(lines[line]).toByteArray() + value;
    else
      lines.insert(span.end, EncodeShiftJis(entry.key) + value);
  }
  return JoinLines(lines);
}

QString CannotWriteIniMessage(const QString& path, const QString& cause) {
  return WithCause(QCoreApplication::translate("IniFile", "%1 に書き込めません").arg(path), cause);
}

QString IniFile::ReadString(const QString& section, const QString& key) const {
  std::optional<QByteArray> text;
  try {
    text = ReadFileBytesIfAny(path_);  // a missing file, as at the first start, throws nothing
  } catch (const FileError&) {
    return {};  // a file that cannot be read gives no values, as a missing one does
  }
  return text ? IniValue(*text, section, key) : QString();
}

void IniFile::Write(const QList<IniEntry>& entries) const {
  try {
    // A missing file counts as empty, but one that exists and cannot be read throws; taking it as
    // empty would replace its other lines with the new entries alone.
    const QByteArray previous = QFileInfo::exists(path_) ? ReadFileBytes(path_) : QByteArray();
    WriteFileAtomically(path_, WithIniEntries(previous, entries));
  } catch (const FileError& error) {
    throw FileError(CannotWriteIniMessage(path_, error.cause()), error.cause());
  }
}
