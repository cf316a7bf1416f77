#include "practice/day_file.h"

#include <QList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "practice/number_text.h"
#include "practice/shift_jis.h"
#include "practice/text_lines.h"

namespace {

constexpr QByteArrayView CommentHeader = "[Comment]";

// The four arrays of a day record.
enum class DayArray { HittingX, HittingY, HittingShow, Hit };

// The four sections of the data part, in the order they are written: the array each holds
// and the value its entries read as when they are no number.
struct ArraySection {
  QByteArrayView name;
  DayArray array;
  std::int32_t defaultValue;
};
constexpr std::array<ArraySection, 4> ArraySections{{
    {"HittingX", DayArray::HittingX, NoPosition},
    {"HittingY", DayArray::HittingY, NoPosition},
    {"HittingShow", DayArray::HittingShow, 0},
    {"Hit", DayArray::Hit, arNone},
}};

// Arrow index's value in one array: a show flag as 1 or 0.
std::int32_t ValueOf(const DayRecord& record, DayArray array, int index) {
  switch (array) {
    case DayArray::HittingX:
      return record.HittingX[index];
    case DayArray::HittingY:
      return record.HittingY[index];
    case DayArray::HittingShow:
      return record.HittingShow[index] ? 1 : 0;
    case DayArray::Hit:
      return record.Hit[index];
  }
  return 0;
}

// Sets arrow index's value in one array: a show flag is set by any value but 0.
void Store(DayRecord& record, DayArray array, int index, std::int32_t value) {
  switch (array) {
    case DayArray::HittingX:
      record.HittingX[index] = value;
      break;
    case DayArray::HittingY:
      record.HittingY[index] = value;
      break;
    case DayArray::HittingShow:
      record.HittingShow[index] = value != 0;
      break;
    case DayArray::Hit:
      record.Hit[index] = value;
      break;
  }
}

// Every arrow's value in one section's array as the cleared day has it: its default.
void ClearArray(DayRecord& record, const ArraySection& section) {
  for (int index = 0; index < ArrowCount; ++index)
    Store(record, section.array, index, section.defaultValue);
}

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

std::string_view AsStringView(QByteArrayView bytes) { return {bytes.data(), size_t(bytes.size())}; }

// A data-part line as the reader sees it: trimmed, and for an entry its name and value.
struct DataLine {
  QByteArrayView text;
  qsizetype equalsAt = -1;  // where the first "=" stands, -1 when the line is no entry
  QByteArrayView name() const { return Trimmed(text.first(equalsAt)); }
  QByteArrayView value() const { return Trimmed(text.sliced(equalsAt + 1)); }
};

// The data part: the lines before the first "[Comment]" line, grouped into sections.
// Lines before the first section, empty lines and ";" lines are dropped.
struct Section {
  QByteArrayView name;
  QList<DataLine> lines;
};

// Reads the data part from where reader stands, up to and with the comment's header line.
QList<Section> ParseDataPart(LineReader& reader) {
  QList<Section> sections;
  for (QByteArrayView line; reader.Next(line) && !IsCommentHeader(line);) {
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

// One entry of an array's section: the arrow index its name stands for, and its value.
struct DayFileEntry {
  int index;
  std::int32_t value;
};

// An entry by the general rules: a value in any form that numbers take, defaultValue for a
// value that is no number. nullopt when the line is no entry of an arrow.
std::optional<DayFileEntry> EntryOf(const DataLine& line, std::int32_t defaultValue) {
  if (line.equalsAt < 0) return std::nullopt;
  const int index = ArrowIndexOfKey(line.name());
  if (index < 0) return std::nullopt;
  return DayFileEntry{index, ReadInteger(AsStringView(line.value()), defaultValue)};
}

// Reads the data part by the general rules, up to and with the comment's header line.
void ReadDataPart(LineReader& reader, DayRecord& record) {
  record.ClearArrows();
  for (const Section& section : ParseDataPart(reader)) {
    const int k = ArraySectionIndex(section.name);
    if (k < 0) continue;
    // When an array's section comes again, the array starts over: the last section of a
    // name is the one that counts.
    const ArraySection& array = ArraySections[k];
    ClearArray(record, array);
    for (const DataLine& line : section.lines)
      if (const auto entry = EntryOf(line, array.defaultValue))
        Store(record, array.array, entry->index, entry->value);
  }
}

// An entry name as this program writes it, with its "=": the number text of the index.
struct WrittenKey {
  std::uint32_t bytes = 0;  // the first four bytes of the entry, as far as the key goes
  std::uint32_t mask = 0;
  int size = 0;
};

constexpr std::array<WrittenKey, ArrowCount> WrittenKeys = [] {
  std::array<WrittenKey, ArrowCount> keys{};
  for (int index = 0; index < ArrowCount; ++index) {
    char text[4] = {};
    int size = 0;
    if (index >= 100) text[size++] = char('0' + index / 100);
    if (index >= 10) text[size++] = char('0' + index / 10 % 10);
    text[size++] = char('0' + index % 10);
    text[size++] = '=';
    for (int i = 0; i < size; ++i) {
      keys[index].bytes |= std::uint32_t(static_cast<unsigned char>(text[i])) << (8 * i);
      keys[index].mask |= 0xFFu << (8 * i);
    }
    keys[index].size = size;
  }
  return keys;
}();

// The entries 0 to 199 of one array's section exactly as this program writes them, in
// order as "<index>=<decimal>", each line ending in CR LF, read from p on in one tight
// pass: store(index, value) for each. False at the first byte that differs from that
// form; p is then anywhere.
template <typename StoreEntry>
bool ReadWrittenEntries(const char*& p, const char* const end, StoreEntry store) {
  // The longest entry read here, "199=-999999999" and CR LF, fits in this many bytes;
  // more always follows the last one.
  constexpr qsizetype EntryRoom = 16;
  for (int index = 0; index < ArrowCount; ++index) {
    if (end - p < EntryRoom) return false;
    const WrittenKey& key = WrittenKeys[index];
    std::uint32_t first;
    std::memcpy(&first, p, sizeof first);
    if ((first & key.mask) != key.bytes) return false;
    p += key.size;
    // Most values are one digit (a result, a show flag): the digit and CR LF at once.
    std::uint32_t next;
    std::memcpy(&next, p, sizeof next);
    if ((next & 0xFFFF00) == 0x0A0D00 && static_cast<unsigned char>(*p - '0') < 10) {
      store(index, *p - '0');
      p += 3;
      continue;
    }
    const bool negative = *p == '-';
    p += negative;
    const char* const digits = p;
    std::int32_t value = 0;
    for (; p - digits < 9 && static_cast<unsigned char>(*p - '0') < 10; ++p)
      value = value * 10 + (*p - '0');
    if (p == digits || p[0] != '\r' || p[1] != '\n') return false;
    p += 2;
    store(index, negative ? -value : value);
  }
  return true;
}

// The data part exactly as this program writes a new day: the four array sections in the
// order of ArraySections, each with its written entries, then the comment's header. The
// practice history reads thousands of days at once, and this form is read in one tight
// pass. The length up to the comment's first line; nullopt at the first byte that
// differs from that form, and the general rules then read it, to the same values where
// both apply.
std::optional<qsizetype> ReadWrittenDataPart(QByteArrayView bytes, DayRecord& record) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  const auto skip = [&](QByteArrayView text) {
    for (const char c : text)
      if (p == end || *p++ != c) return false;
    return true;
  };
  for (const ArraySection& section : ArraySections) {
    if (!skip("[") || !skip(section.name) || !skip("]\r\n")) return std::nullopt;
    if (!ReadWrittenEntries(p, end, [&](int index, std::int32_t value) {
          Store(record, section.array, index, value);
        }))
      return std::nullopt;
    if (!skip("\r\n")) return std::nullopt;
  }
  if (!skip(CommentHeader) || !skip("\r\n")) return std::nullopt;
  return p - bytes.data();
}

}  // namespace

bool IsCommentHeader(QByteArrayView line) { return EqualsIgnoringCase(line, CommentHeader); }

QStringList ReadDayFile(QByteArrayView bytes, DayRecord& record) {
  return CommentLines(ReadDayArrows(bytes, record));
}

QByteArrayView ReadDayArrows(QByteArrayView bytes, DayRecord& record) {
  LineReader reader(bytes);
  if (const std::optional<qsizetype> length = ReadWrittenDataPart(reader.rest(), record))
    reader.Skip(*length);
  else
    ReadDataPart(reader, record);
  return reader.rest();
}

QByteArrayView ReadDayHits(QByteArrayView bytes, std::array<std::int32_t, ArrowCount>& hit) {
  // Only a line that begins with "[" can be a header, and the last [Hit] section is the
  // one that counts: the headers, found with memchr, show where its entries lie, and in the
  // form this program writes only those lines are read.
  hit.fill(arNone);
  const QByteArrayView text = LineReader(bytes).rest();  // up to a NUL
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* entries = nullptr;  // of the last [Hit] section so far
  const char* entriesEnd = nullptr;
  const char* commentPart = end;  // after the comment's header; none without one
  for (const char* p = begin; p < end;) {
    const char* bracket = static_cast<const char*>(std::memchr(p, '[', size_t(end - p)));
    if (bracket == nullptr) break;
    const char* lineStart = bracket;
    while (lineStart > begin && lineStart[-1] != '\r' && lineStart[-1] != '\n') --lineStart;
    p = bracket;
    while (p < end && *p != '\r' && *p != '\n') ++p;
    const QByteArrayView line(lineStart, p - lineStart);
    if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n') ++p;
    if (p < end) ++p;  // the next line
    const QByteArrayView trimmed = Trimmed(line);
    const bool comment = IsCommentHeader(line);
    if (!comment && (trimmed.data() != bracket || !IsSectionHeader(trimmed))) continue;
    if (entries != nullptr && entriesEnd == nullptr) entriesEnd = lineStart;
    if (comment) {
      commentPart = p;
      break;
    }
    if (EqualsIgnoringCase(SectionName(trimmed), "Hit")) {
      entries = p;
      entriesEnd = nullptr;
    }
  }
  const QByteArrayView comment(commentPart, end - commentPart);
  if (entries == nullptr) return comment;
  if (entriesEnd == nullptr) entriesEnd = end;
  // As written, the section holds its entries and an empty line; else the general rules,
  // which hand-edited files alone need.
  const char* p = entries;
  if (ReadWrittenEntries(p, end, [&hit](int index, std::int32_t value) { hit[index] = value; }) &&
      QByteArrayView(p, entriesEnd - p) == "\r\n")
    return comment;
  LineReader reader(bytes);
  DayRecord record;
  ReadDataPart(reader, record);
  hit = record.Hit;
  return reader.rest();
}

bool CommentPartHoldsText(QByteArrayView commentPart) {
  return std::any_of(commentPart.begin(), commentPart.end(),
                     [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
}

QStringList CommentLines(QByteArrayView commentPart) {
  QStringList comment;
  LineReader reader(commentPart);
  for (QByteArrayView line; reader.Next(line);) comment.append(DecodeShiftJis(line));
  return comment;
}

namespace {

// A data-part line as it will be written: as it was read (trimmed, blanks around the
// "=" dropped), or the entry of an arrow, whose value comes from the record.
struct OutputLine {
  DataLine read;
  int arrow = -1;
};

struct OutputSection {
  QByteArrayView name;
  const ArraySection* array = nullptr;  // the array whose entries it holds, if any
  QList<OutputLine> lines;
};

QList<OutputSection> OutputSections(const QList<Section>& parsed) {
  QList<OutputSection> sections;
  sections.reserve(parsed.size() + qsizetype(ArraySections.size()));
  for (const Section& section : parsed) {
    OutputSection& out = sections.emplace_back(OutputSection{section.name, nullptr, {}});
    out.lines.reserve(section.lines.size());
    for (const DataLine& line : section.lines) out.lines.append({line});
  }
  return sections;
}

// Sets every arrow's entry of one array: replaced where it stands, appended if missing.
void SetEntries(QList<OutputSection>& sections, const ArraySection& arraySection) {
  OutputSection* section = FindLastSection(sections, arraySection.name);
  if (section == nullptr)
    section = &sections.emplace_back(OutputSection{arraySection.name, {}, {}});
  section->array = &arraySection;
  std::array<qsizetype, ArrowCount> lineOfArrow;
  lineOfArrow.fill(-1);
  for (qsizetype i = 0; i < section->lines.size(); ++i) {
    const DataLine& line = section->lines[i].read;
    if (line.equalsAt < 0) continue;
    const int index = ArrowIndexOfKey(line.name());
    if (index >= 0) lineOfArrow[index] = i;
  }
  for (int index = 0; index < ArrowCount; ++index) {
    if (lineOfArrow[index] >= 0)
      section->lines[lineOfArrow[index]].arrow = index;
    else
      section->lines.append({{}, index});
  }
}

void AppendNumber(QByteArray& out, std::int32_t number) {
  char digits[12];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, result.ptr - digits);
}

void AppendLine(QByteArray& out, const OutputSection& section, const OutputLine& line,
                const DayRecord& record) {
  if (line.arrow >= 0) {
    AppendNumber(out, line.arrow);
    out.append('=');
    AppendNumber(out, ValueOf(record, section.array->array, line.arrow));
  } else if (line.read.equalsAt >= 0) {
    out.append(line.read.name()).append('=').append(line.read.value());
  } else {
    out.append(line.read.text);
  }
  out.append("\r\n", 2);
}

}  // namespace

QByteArray ComposeDayFile(QByteArrayView previous, const DayRecord& record,
                          const QStringList& comment) {
  LineReader reader(previous);
  QList<OutputSection> sections = OutputSections(ParseDataPart(reader));
  for (const ArraySection& arraySection : ArraySections) SetEntries(sections, arraySection);

  QByteArray out;
  out.reserve(previous.size() + 8 * 1024);
  for (const OutputSection& section : sections) {
    out.append('[').append(section.name).append(']');
    // A data section named Comment (read from a header such as "[Comment] ") stays one: as
    // "[Comment]" it would read as the comment's header and take the data after it along.
    if (EqualsIgnoringCase(section.name, "Comment")) out.append(' ');
    out.append("\r\n", 2);
    for (const OutputLine& line : section.lines) AppendLine(out, section, line, record);
    out.append("\r\n", 2);
  }
  out.append(CommentHeader).append("\r\n", 2);
  return out.append(ComposeCommentPart(comment));
}

QByteArray ComposeCommentPart(const QStringList& comment) {
  QByteArray out;
  for (const QString& line : comment) out.append(EncodeShiftJis(line)).append("\r\n", 2);
  return out;
}
