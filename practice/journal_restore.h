#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "practice/day_journal.h"

class OpenDay;

// The arrows (0..199, in shooting order) that the day's file and a journal each changed
// their own way, for someone to pick: for each, true where the journal's version is kept;
// nullopt when nobody picks (the user cancelled, or there is nobody to ask).
using PickJournalArrows = std::function<std::optional<std::vector<bool>>(
    const DayRecord& file, const DayRecord& journal, const std::vector<int>& arrows)>;

// Puts a journal's entries back as the open day. Opens the journal's day first (FileError
// when its file cannot be read: the day open before stays open), then:
// - the file holds what the journal's base held (both none, or the same bytes): the
//   journal's entries are the day's;
// - the file changed too (written by another computer through a synchronised folder,
//   restored from a backup): merged against the base by MergeDay, an arrow (its result,
//   position and shown flag as one) that only the journal changed taken from the journal,
//   any other from the file; an arrow both changed, each their own way, as pick says;
//   comments that both changed are both kept, the file's first.
// The day is modified, so that it is written at the next switch, and the comment for the
// box is returned. When pick gives nothing (or is empty) nothing of the journal is taken:
// the day stays as its file holds it, not modified, and nullopt is returned.
std::optional<QStringList> RestoreDayJournal(OpenDay& day, const JournaledDay& journal,
                                             const PickJournalArrows& pick);
