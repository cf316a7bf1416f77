#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "practice/day_record.h"

// Where a day goes when its own file cannot be written and nobody is there to be asked
// (the program is ended by a signal or by the end of the session): the user's state folder,
// $XDG_STATE_HOME/kazenoki/, by default ~/.local/state/kazenoki/. Ends with "/".
QString RescueFolder();

// Writes the day to a new file named after the day and the time,
// "20261215-rescued-20261216-093012.kyd": what the day's file at dayFile would have held,
// composed over that file where it can be read. A character of the comment that the day
// file's code page lacks is kept as a numeric character reference ("&#8364;"). The file
// goes to the first folder where it can be written (each made when missing): RescueFolder();
// $XDG_RUNTIME_DIR/kazenoki/, held in memory on most desktops, when the disk of the home
// folder is full; a new folder of the user's own in the temporary folder ($TMPDIR or /tmp,
// "kazenoki-XXXXXX/"). Returns the rescue file's path; throws FileError, with the failure
// in each folder on its own line, when it cannot be written anywhere.
QString RescueDayFile(const QString& dayFile, const DayRecord& record,
                      const QStringList& commentLines, const QDateTime& time);

// Whether a name is one that RescueDayFile gives, in any letter case.
bool IsRescueFileName(QStringView name);

// The rescue files that RescueDayFile has left in each folder it writes to (the temporary
// folder's of this user's own among them), modified after since, oldest first.
QStringList RescueFilesSince(const QDateTime& since);
