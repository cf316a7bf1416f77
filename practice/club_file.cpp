/*
 * Reads the club file line by line into entries, with the section last opened taking the keys that
 * follow it. Lines that fit no form are skipped, so reading has no failure to report.
 */
#include "practice/club_file.h"

#include <algorithm>

#include "practice/text_lines.h"

namespace {

// Any other value, even an empty one, leaves the member active.
bool IsNo(const QString& value) {
  for (const char* no : {"no", "false", "off", "0"})
    if (value.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

std::vector<ClubFileEntry> ReadClubFile(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  std::vector<ClubFileEntry> entries;
  ClubFileEntry* section = nullptr;
  for (const QByteArrayView line : SplitLines(bytes, NulByte::IsText)) {
    const QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#')) continue;
    if (text.startsWith(u'[') && text.endsWith(u']')) {
      const QString folder = text.sliced(1, text.size() - 2).trimmed();
      const auto known = std::find_if(entries.begin(), entries.end(),
                                      [&](const ClubFileEntry& e) { return e.folder == folder; });
      // The pointer is set anew whenever an entry is added, since emplace_back may move the
      // entries and leave the old pointer dangling.
      section = known != entries.end() ? &*known : &entries.emplace_back(ClubFileEntry{folder, {}});
      continue;
    }
    const qsizetype equals = text.indexOf(u'=');
    // Keys before the first section belong to no member.
    if (section == nullptr || equals < 0) continue;
    const QString key = text.first(equals).trimmed();
    const QString value = text.sliced(equals + 1).trimmed();
    if (key.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
      section->name = value;
    else if (key.compare(QLatin1String("active"), Qt::CaseInsensitive) == 0)
      section->active = !IsNo(value);
  }
  return entries;
}
