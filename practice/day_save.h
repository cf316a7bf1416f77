#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "practice/day_record.h"

// Writes a day's file at path. The file as it stands is read first, so that sections made
// by hand survive, and a file that cannot be read is never overwritten; the day is then
// composed over it and written atomically. Throws FileError: "ファイル %s は開けません（cause）"
// when the file cannot be read, "ファイル %s を作成できません（cause）" when it cannot be
// written, or that without a cause and followed by a line that names the character when
// the comment holds one that the file's code page cannot. The file is then as it was.
// Returns the bytes written.
QByteArray SaveDayFile(const QString& path, const DayRecord& record,
                       const QStringList& commentLines);
