#pragma once

#include <QStringList>

#include "practice/day_journal.h"

class OpenDay;

// Puts a journal's entries back as the open day. Opens the journal's day first (FileError
// when its file cannot be read: the day open before stays open), then:
// - the file holds what the journal's base held (both none, or the same bytes): the
//   journal's entries are the day's;
// - the file changed too (written by another computer through a synchronised folder,
//   restored from a backup): merged against the base by MergeDay, an arrow (its result,
//   position and shown flag as one) that the journal changed taken from the journal, any
//   other from the file; comments that both changed are both kept, the file's first.
// The day is modified either way, so that it is written at the next switch, and the
// comment for the box is returned.
QStringList RestoreDayJournal(OpenDay& day, const JournaledDay& journal);
