#include "practice/day_file.h"

#include <QList>
#include <array>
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

struct ParsedFile {
  QList<Section> sections;
  QList<QByteArrayView> comment;
};

ParsedFile Parse(QByteArrayView bytes) {
  ParsedFile file;
  const QList<QByteArrayView> lines = SplitLines(bytes);
  qsizetype i = 0;
  for (; i < lines.size(); ++i) {
    if (EqualsIgnoringCase(lines[i], CommentHeader)) break;
    const QByteArrayView line = Trimmed(lines[i]);
    if (line.isEmpty() || line.front() == ';') continue;
    if (IsSectionHeader(line))
      file.sections.append({Trimmed(line.sliced(1, line.size() - 2)), {}});
    else if (!file.sections.isEmpty())
      file.sections.back().lines.append({line, line.indexOf('=')});
  }
  if (i < lines.size()) file.comment = lines.sliced(i + 1);
  return file;
}

// Section and entry names match without regard to case; the last of a name counts.
template <typename Sections>
auto FindLastSection(Sections& sections, QByteArrayView name) -> decltype(&sections[0]) {
  for (qsizetype i = sections.size() - 1; i >= 0; --i)
    if (EqualsIgnoringCase(sections[i].name, name)) return &sections[i];
  return nullptr;
}

}  // namespace

QString DayKey(QDate date) { return date.toString(QStringLiteral("yyyyMMdd")); }

QString DayFilePath(const QString& dataFolder, QDate date) {
  return dataFolder + DayKey(date) + QStringLiteral(".kyd");
}

QStringList ReadDayFile(QByteArrayView bytes, DayRecord& record) {
  record.ClearArrows();
  const ParsedFile file = Parse(bytes);
  for (const ArraySection& arraySection : ArraySections) {
    const Section* section = FindLastSection(file.sections, arraySection.name);
    if (section == nullptr) continue;
    for (const DataLine& line : section->lines) {
      if (line.equals < 0) continue;
      const int index = ArrowIndexOfKey(line.name());
      if (index < 0) continue;
      const std::string_view value = AsStringView(line.value());
      if (arraySection.values == nullptr)
        record.HittingShow[index] = ReadInteger(value, 0) != 0;
      else
        (record.*arraySection.values)[index] =
            ReadInteger(value, arraySection.values == &DayRecord::Hit ? arNone : -1);
    }
  }
  QStringList comment;
  comment.reserve(file.comment.size());
  for (const QByteArrayView line : file.comment) comment.append(DecodeShiftJis(line));
  return comment;
}

namespace {

// A section of the data part as it will be written.
struct OutputSection {
  QByteArray name;
  QList<QByteArray> lines;
};

QList<OutputSection> NormalisedSections(const ParsedFile& file) {
  QList<OutputSection> sections;
  for (const Section& section : file.sections) {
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
  QList<OutputSection> sections = NormalisedSections(Parse(previous));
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
