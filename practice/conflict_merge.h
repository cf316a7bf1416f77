#pragma once

#include <QString>

#include "practice/day_files.h"
#include "practice/day_merge.h"

// A conflict copy and its day's file, read and merged without a common base: an arrow
// entered on one side only is taken, both comments are kept (the day file's first).
struct CopyMerge {
  QString dayFile;  // the day's file, found in any letter case; its own name without one
  DayVersion day;   // the cleared day where it has no file
  DayVersion copy;
  DayMerge merge;
};

// Reads the day's file and the copy, in dataFolder (ending with "/"), and merges them.
// Throws FileError when either cannot be read.
CopyMerge ReadCopyMerge(const QString& dataFolder, const ConflictCopy& copy);

// Writes merged into the day's file, then moves the copy to the desktop's trash. Throws
// FileError when the day cannot be written (the copy then stays) or the copy cannot be
// moved.
void WriteCopyMerge(const QString& dataFolder, const ConflictCopy& copy, const CopyMerge& merge,
                    const DayVersion& merged);
