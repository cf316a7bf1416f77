/*
 * Puts a journal's entries into the open day by weighing three versions: the base the journal
 * started from, the file as it is now and the journal. Where file and base differ, they are merged
 * and the caller's pick settles the disagreements. The outcome is settled before the first arrow
 * is set, so a cancelled pick leaves the opened day untouched.
 */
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

// The journal's entries over the file's, against the base both started from; nullopt when
// an arrow both changed, each their own way, found nobody to pick a side.
std::optional<DayVersion> Merged(const DayVersion& base, const DayVersion& file,
                                 const DayVersion& journal, const PickJournalArrows& pick) {
  DayMerge merge = MergeDay(base, file, journal);
  const std::vector<int>& arrows = merge.disagreements;
  if (arrows.empty()) return merge.merged;
  const std::optional<std::vector<bool>> journalPicked =
      pick ? pick(file.record, journal.record, arrows) : std::nullopt;
  if (!journalPicked) return std::nullopt;
  // Picks go by place in arrows, not by arrow number: with arrows {3, 17} and picks {false, true},
  // only arrow 17 is taken from the journal.
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if ((*journalPicked)[i]) TakeArrow(merge.merged.record, journal.record, arrows[i]);
  return merge.merged;
}

}  // namespace

std::optional<QStringList> RestoreDayJournal(OpenDay& day, const JournaledDay& journal,
                                             const PickJournalArrows& pick) {
  day.Open(journal.record.CurrentDate);
  std::optional<QByteArray> file;
  if (day.onDisk()) file = day.onDisk()->bytes;
  const DayVersion journaled{journal.record, journal.comment};
  // Two empty optionals compare equal, but a missing file and an empty one do not.
  const std::optional<DayVersion> restored =
      file == journal.base ? journaled
                           : Merged(VersionOf(journal.base), VersionOf(file), journaled, pick);
  if (!restored) return std::nullopt;
  for (int arrow = 0; arrow < ArrowCount; ++arrow) {
    if (day.record().Hit[arrow] != restored->record.Hit[arrow])
      day.SetResult(arrow, restored->record.Hit[arrow]);
    if (ArrowPosition::Of(day.record(), arrow) != ArrowPosition::Of(restored->record, arrow))
      day.SetPosition(arrow, ArrowPosition::Of(restored->record, arrow));
  }
  // Needed even when the loop set nothing: the versions may differ in the comment alone, which is
  // returned to the caller.
  day.MarkModified();
  return restored->comment;
}
