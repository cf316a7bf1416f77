#pragma once

#include <QDate>
#include <QString>
#include <vector>

// An entry of a data folder named like a day file: its day key and ".kyd" in any letter
// case. A folder so named is one too; reading it fails.
struct DayFileName {
  QDate date;
  QString name;
};

struct DayFileListing {
  // By date; for one date, the exact lower-case name first, then the others by name.
  std::vector<DayFileName> files;
  // The system's message when the folder could not be listed; else empty.
  QString error;
};

// The day files of dataFolder (ending with "/"). Names of eight digits that are no date
// (20261332.kyd) are not day files.
DayFileListing ListDayFiles(const QString& dataFolder);
