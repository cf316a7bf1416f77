#include "practice/journal_restore.h"

#include "practice/day_file.h"
#include "practice/day_merge.h"
#include "practice/open_day.h"

namespace {

DayVersion VersionOf(const std::optional<QByteArray>& file) {
  DayVersion version;
  if (file) version.comment = ReadDayFile(*file, version.record);
  return version;
}

// The journal's entries over the file's, against the base both started from. An arrow both
// changed, each its own way, is the journal's: what was typed here, which nobody has seen
// written yet, while the file's version stays in the day's backups.
DayVersion Merged(const DayVersion& base, const DayVersion& file, const DayVersion& journal) {
  DayMerge merge = MergeDay(base, file, journal);
  for (const int arrow : merge.disagreements) TakeArrow(merge.merged.record, journal.record, arrow);
  return merge.merged;
}

}  // namespace

QStringList RestoreDayJournal(OpenDay& day, const JournaledDay& journal) {
  day.Open(journal.record.CurrentDate);
  std::optional<QByteArray> file;
  if (day.onDisk()) file = day.onDisk()->bytes;
  const DayVersion journaled{journal.record, journal.comment};
  const DayVersion restored = file == journal.base
                                  ? journaled
                                  : Merged(VersionOf(journal.base), VersionOf(file), journaled);
  for (int arrow = 0; arrow < ArrowCount; ++arrow) {
    if (day.record().Hit[arrow] != restored.record.Hit[arrow])
      day.SetResult(arrow, restored.record.Hit[arrow]);
    if (ArrowPosition::Of(day.record(), arrow) != ArrowPosition::Of(restored.record, arrow))
      day.SetPosition(arrow, ArrowPosition::Of(restored.record, arrow));
  }
  day.MarkModified();
  return restored.comment;
}
