#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "practice/day_record.h"

// Where a day goes when its own file cannot be written and nobody is there to be asked
// (the program is ended by a signal or by the end of the session): the user's state folder,
// $XDG_STATE_HOME/kazenoki/, by default ~/.local/state/kazenoki/. Ends with "/".
QString RescueFolder();

// Writes the day to a new file in RescueFolder() (made when missing), named after the day
// and the time, "20261215-rescued-20261216-093012.kyd": what the day's file at dayFile would
// have held, composed over that file where it can be read. A character of the comment that
// the day file's code page lacks is kept as a numeric character reference ("&#8364;").
// Returns the rescue file's path; throws FileError when it cannot be written either.
QString RescueDayFile(const QString& dayFile, const DayRecord& record,
                      const QStringList& commentLines, const QDateTime& time);
