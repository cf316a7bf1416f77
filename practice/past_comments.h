#pragma once

#include <QString>

// The digest of recent comments: for each of the ten largest readable day-file names in
// dataFolder (*.kyd, any case), largest first, the heading "・YYYY年MM月DD日---…" taken
// from the name's characters, the file's lines after its first "[Comment]" line, and two
// empty lines. Lines end with "\n"; the digest ends with the empty lines of its last block.
//
// Appends the blocks to digest one by one. A file that cannot be read (a folder so named,
// a broken link) is skipped, and the next largest name takes its place.
void AppendPastComments(const QString& dataFolder, QString& digest);
