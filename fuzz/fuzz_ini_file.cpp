// Any settings file reads without fault, and after the six keys are written each of them
// reads back as written, whatever the file held before, and no line of it is gone.
#include <QList>
#include <cstdint>
#include <cstdlib>

#include "practice/text_lines.h"
#include "report/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView text(data, qsizetype(size));
  static const QStringList keys{"Information", "Result", "Position", "Comment", "Number", "Point"};
  QList<IniEntry> entries;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QString before = IniValue(text, QStringLiteral("Print"), keys[i]);
    // Flip what was there, so that every write is a change.
    entries.append({QStringLiteral("Print"), keys[i],
                    before == u'1' ? QStringLiteral("0") : QStringLiteral("1")});
  }
  const QByteArray written = WithIniEntries(text, entries);
  if (SplitLines(written, NulByte::IsText).size() < SplitLines(text, NulByte::IsText).size())
    std::abort();
  for (const IniEntry& entry : entries)
    if (IniValue(written, entry.section, entry.key) != entry.value) std::abort();
  return 0;
}
