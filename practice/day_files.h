#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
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
  // Names of eight digits that are no date (20260230.kyd), by name: no day's file, but
  // named as one, so a file that cannot be read.
  QStringList undated;
  // The system's message when the folder could not be listed; else empty.
  QString error;
};

// Whether a name is eight digits and ".kyd" in any letter case, as a day file's name is,
// whether or not the digits are a date.
bool IsDayFileName(QStringView name);

// The date a day file's name stands for: its day key and ".kyd" in any letter case
// ("20261215.KYD"); invalid for any other name, eight digits that are no date included.
QDate DateOfDayFileName(QStringView name);

// The day files of dataFolder (ending with "/").
DayFileListing ListDayFiles(const QString& dataFolder);

// The file of a day, whatever the letter case of its name. Files copied from a disk that
// ignores case may be named 20261213.KYD: a day's file is any entry named by its day key
// and ".kyd" with these three letters in either case.
//
// The path of that entry in dataFolder (ending with "/"), a folder so named included
// (reading it then fails); nullopt when there is none. Of several, the one named exactly as
// DayFilePath names it comes first, then the others in ascending order of their names'
// bytes (20261213.KYD before 20261213.Kyd). Costs eight look-ups of a name at most, however
// many files the folder holds.
std::optional<QString> FindDayFile(const QString& dataFolder, QDate date);
