#include "practice/day_file.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "practice/number_text.h"
#include "practice/shift_jis.h"
#include "practice/text_lines.h"

namespace {

constexpr QByteArrayView CommentHeader = "[Comment]";

// The four sections of the data part, each with the array it holds and its default.
struct ArraySection {
  QByteArrayView name;
  std::array<std::int32_t, ArrowCount> DayRecord::*values;  // null for HittingShow
};
constexpr std::array<ArraySection, 4> ArraySections{{
    {"HittingX", &DayRecord::HittingX},
    {"HittingY", &DayRecord::HittingY},
    {"HittingShow", nullptr},
    {"Hit", &DayRecord::Hit},
}};

QByteArrayView Trimmed(QByteArrayView text) {
  while (!text.isEmpty() && static_cast<unsigned char>(text.front()) <= 32) text = text.sliced(1);
  while (!text.isEmpty() && static_cast<unsigned char>(text.back()) <= 32) text.chop(1);
  return text;
}

bool IsSectionHeader(QByteArrayView line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

qsizetype IndexOfEquals(QByteArrayView line) {
  const void* equals = std::memchr(line.data(), '=', size_t(line.size()));
  return equals ? static_cast<const char*>(equals) - line.data() : -1;
}

QByteArrayView SectionName(QByteArrayView header) {
  return Trimmed(header.sliced(1, header.size() - 2));
}

// The arrow index that an entry name stands for: the number text of 0..199 exactly.
int ArrowIndexOfKey(QByteArrayView key) {
  if (key.isEmpty() || key.size() > 3 || (key.size() > 1 && key.front() == '0')) return -1;
  int index = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return -1;
    index = index * 10 + (c - '0');
  }
  return index < ArrowCount ? index : -1;
}

std::string_view AsStringView(QByteArrayView bytes) {
  return {bytes.data(), size_t(bytes.size())};
}

// A data-part line as the reader sees it: trimmed, and for an entry its name and value.
struct DataLine {
  QByteArrayView text;
  qsizetype equals = -1;  // position of the first "=", -1 when the line is no entry
  QByteArrayView name() const { return Trimmed(text.first(equals)); }
  QByteArrayView value() const { return Trimmed(text.sliced(equals + 1)); }
};

// The data part: the lines before the first "[Comment]" line, grouped into sections.
// Lines before the first section, empty lines and ";" lines are dropped.
struct Section {
  QByteArrayView name;
  QList<DataLine> lines;
};

QList<Section> ParseDataPart(QByteArrayView bytes) {
  QList<Section> sections;
  LineReader reader(bytes);
  for (QByteArrayView line; reader.Next(line) && !EqualsIgnoringCase(line, CommentHeader);) {
    line = Trimmed(line);
    if (line.isEmpty() || line.front() == ';') continue;
    if (IsSectionHeader(line))
      sections.append({SectionName(line), {}});
    else if (!sections.isEmpty())
      sections.back().lines.append({line, IndexOfEquals(line)});
  }
  return sections;
}

// Section and entry names match without regard to case; the last of a name counts.
template <typename Sections>
auto FindLastSection(Sections& sections, QByteArrayView name) -> decltype(&sections[0]) {
  for (qsizetype i = sections.size() - 1; i >= 0; --i)
    if (EqualsIgnoringCase(sections[i].name, name)) return &sections[i];
  return nullptr;
}

int ArraySectionIndex(QByteArrayView name) {
  for (size_t k = 0; k < ArraySections.size(); ++k)
    if (EqualsIgnoringCase(name, ArraySections[k].name)) return int(k);
  return -1;
}

// An entry as this program writes it: "<index>=<decimal>" and a line end. Read in one
// step, with its length up to the next line; nullopt for any other form, which the
// general rules then read.
struct Entry {
  int index;
  std::int32_t value;
};
std::optional<Entry> ReadWrittenEntry(QByteArrayView text, qsizetype& length) {
  const char* p = text.data();
  const char* end = p + text.size();
  auto digits = [&](std::int32_t& number, int most) {
    const char* start = p;
    const char* limit = std::min(end, p + most);
    number = 0;
    for (; p < limit && static_cast<unsigned char>(*p - '0') < 10; ++p) number = number * 10 + (*p - '0');
    return p - start;
  };
  int index = 0;
  const qsizetype keyLength = digits(index, 3);
  if (keyLength == 0 || (keyLength > 1 && *text.data() == '0') || index >= ArrowCount ||
      p == end || *p++ != '=')
    return std::nullopt;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::int32_t value = 0;
  if (digits(value, 9) == 0) return std::nullopt;
  if (p < end && *p == '\r') ++p;
  if (p < end && *p == '\n') ++p;
  if (p < end && p[-1] != '\r' && p[-1] != '\n') return std::nullopt;
  length = p - text.data();
  return Entry{index, negative ? -value : value};
}

// Any entry line of an array's section, trimmed, by the general rules.
std::optional<Entry> ReadEntry(QByteArrayView line, std::int32_t defaultValue) {
  const qsizetype equals = IndexOfEquals(line);
  if (equals < 0) return std::nullopt;
  const int index = ArrowIndexOfKey(Trimmed(line.first(equals)));
  if (index < 0) return std::nullopt;
  return Entry{index, ReadInteger(AsStringView(Trimmed(line.sliced(equals + 1))), defaultValue)};
}

std::int32_t DefaultValue(const ArraySection& arraySection) {
  return arraySection.values == nullptr || arraySection.values == &DayRecord::Hit ? 0 : -1;
}

void ClearArray(DayRecord& record, const ArraySection& arraySection) {
  if (arraySection.values == nullptr)
    record.HittingShow.fill(false);
  else
    (record.*arraySection.values).fill(DefaultValue(arraySection));
}

void Store(DayRecord& record, const ArraySection& arraySection, Entry entry) {
  if (arraySection.values == nullptr)
    record.HittingShow[entry.index] = entry.value != 0;
  else
    (record.*arraySection.values)[entry.index] = entry.value;
}

}  // namespace

QString DayKey(QDate date) { return date.toString(QStringLiteral("yyyyMMdd")); }

QString DayFilePath(const QString& dataFolder, QDate date) {
  return dataFolder + DayKey(date) + QStringLiteral(".kyd");
}

QStringList ReadDayFile(QByteArrayView bytes, DayRecord& record) {
  // One pass, as a day is read on every calendar click. When an array's section comes
  // again, the array starts over, so the last section of a name is the one that counts.
  record.ClearArrows();
  LineReader reader(bytes);
  const ArraySection* current = nullptr;
  QByteArrayView line;
  qsizetype length = 0;
  for (;;) {
    if (current != nullptr) {
      if (const auto entry = ReadWrittenEntry(reader.rest(), length)) {
        reader.Skip(length);
        Store(record, *current, *entry);
        continue;
      }
    }
    if (!reader.Next(line) || EqualsIgnoringCase(line, CommentHeader)) break;
    line = Trimmed(line);
    if (line.isEmpty() || line.front() == ';') continue;
    if (IsSectionHeader(line)) {
      const int k = ArraySectionIndex(SectionName(line));
      current = k >= 0 ? &ArraySections[k] : nullptr;
      if (current != nullptr) ClearArray(record, *current);
    } else if (current != nullptr) {
      if (const auto entry = ReadEntry(line, DefaultValue(*current))) Store(record, *current, *entry);
    }
  }
  QStringList comment;
  while (reader.Next(line)) comment.append(DecodeShiftJis(line));
  return comment;
}

namespace {

// A section of the data part as it will be written.
struct OutputSection {
  QByteArray name;
  QList<QByteArray> lines;
};

QList<OutputSection> NormalisedSections(const QList<Section>& parsed) {
  QList<OutputSection> sections;
  for (const Section& section : parsed) {
    OutputSection& out = sections.emplace_back(OutputSection{section.name.toByteArray(), {}});
    for (const DataLine& line : section.lines)
      out.lines.append(line.equals < 0 ? line.text.toByteArray()
                                       : line.name().toByteArray() + '=' + line.value().toByteArray());
  }
  return sections;
}

QByteArray ValueText(const DayRecord& record, const ArraySection& arraySection, int index) {
  if (arraySection.values == nullptr) return record.HittingShow[index] ? "1" : "0";
  return QByteArray::number((record.*arraySection.values)[index]);
}

// Sets every arrow's entry of one array: replaced where it stands, appended if missing.
void SetEntries(QList<OutputSection>& sections, const ArraySection& arraySection,
                const DayRecord& record) {
  OutputSection* section = FindLastSection(sections, arraySection.name);
  if (section == nullptr)
    section = &sections.emplace_back(OutputSection{arraySection.name.toByteArray(), {}});
  std::array<qsizetype, ArrowCount> lineOfArrow;
  lineOfArrow.fill(-1);
  for (qsizetype i = 0; i < section->lines.size(); ++i) {
    const QByteArray& line = section->lines[i];
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) continue;
    const int index = ArrowIndexOfKey(QByteArrayView(line).first(equals));
    if (index >= 0) lineOfArrow[index] = i;
  }
  for (int index = 0; index < ArrowCount; ++index) {
    QByteArray entry = QByteArray::number(index) + '=' + ValueText(record, arraySection, index);
    if (lineOfArrow[index] >= 0)
      section->lines[lineOfArrow[index]] = std::move(entry);
    else
      section->lines.append(std::move(entry));
  }
}

}  // namespace

QByteArray ComposeDayFile(QByteArrayView previous, const DayRecord& record,
                          const QStringList& comment) {
  QList<OutputSection> sections = NormalisedSections(ParseDataPart(previous));
  for (const ArraySection& arraySection : ArraySections) SetEntries(sections, arraySection, record);

  QList<QByteArray> lines;
  lines.reserve(4 * (ArrowCount + 2) + 1 + comment.size());
  for (OutputSection& section : sections) {
    lines.append('[' + section.name + ']');
    lines.append(std::move(section.lines));
    lines.append(QByteArray());
  }
  lines.append(CommentHeader.toByteArray());
  for (const QString& line : comment) lines.append(EncodeShiftJis(line));
  return JoinLines(lines);
}
