#include "practice/journal_restore.h"

#include "practice/day_file.h"
#include "practice/open_day.h"

namespace {

struct DayEntries {
  DayRecord record;
  QStringList comment;
};

DayEntries EntriesOf(const std::optional<QByteArray>& file) {
  DayEntries entries;
  if (file) entries.comment = ReadDayFile(*file, entries.record);
  return entries;
}

bool SameArrow(const DayRecord& a, const DayRecord& b, int arrow) {
  return a.Hit[arrow] == b.Hit[arrow] && ArrowPosition::Of(a, arrow) == ArrowPosition::Of(b, arrow);
}

void CopyArrow(const DayRecord& from, DayRecord& to, int arrow) {
  to.Hit[arrow] = from.Hit[arrow];
  to.HittingX[arrow] = from.HittingX[arrow];
  to.HittingY[arrow] = from.HittingY[arrow];
  to.HittingShow[arrow] = from.HittingShow[arrow];
}

// The journal's entries over the file's, against the base both started from.
DayEntries Merged(const DayEntries& base, const DayEntries& file, const DayEntries& journal) {
  DayEntries merged = file;
  for (int arrow = 0; arrow < ArrowCount; ++arrow)
    if (!SameArrow(journal.record, base.record, arrow))
      CopyArrow(journal.record, merged.record, arrow);
  if (journal.comment != base.comment && journal.comment != file.comment)
    merged.comment = file.comment == base.comment
                         ? journal.comment
                         : file.comment + QStringList{QStringLiteral("----")} + journal.comment;
  return merged;
}

}  // namespace

QStringList RestoreDayJournal(OpenDay& day, const JournaledDay& journal) {
  day.Open(journal.record.CurrentDate);
  std::optional<QByteArray> file;
  if (day.onDisk()) file = day.onDisk()->bytes;
  const DayEntries journaled{journal.record, journal.comment};
  const DayEntries restored = file == journal.base
                                  ? journaled
                                  : Merged(EntriesOf(journal.base), EntriesOf(file), journaled);
  for (int arrow = 0; arrow < ArrowCount; ++arrow) {
    if (day.record().Hit[arrow] != restored.record.Hit[arrow])
      day.SetResult(arrow, restored.record.Hit[arrow]);
    if (ArrowPosition::Of(day.record(), arrow) != ArrowPosition::Of(restored.record, arrow))
      day.SetPosition(arrow, ArrowPosition::Of(restored.record, arrow));
  }
  day.MarkModified();
  return restored.comment;
}
