#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The files the program writes into its data folder, each named here once: the writers
// take their names from here, and the sweep of what unfinished writes left
// (RemoveSaveLeftovers) and the guard of the record against an export (IsRecordFile) know
// them from here.

inline const QString SettingsFileName = QStringLiteral("Setting.ini");
inline const QString RecordLockName = QStringLiteral("kazenoki.lock");
// The day report and the period report shown last, each with its pictures in its companion
// folder, its base name and ".files/".
inline const QString PrintPageName = QStringLiteral("Print.htm");
inline const QString PrintPictureFolder = QStringLiteral("Print.files/");
inline const QString PeriodPageName = QStringLiteral("Period.htm");
inline const QString PeriodPictureFolder = QStringLiteral("Period.files/");
// The pictures a report writes in its companion folder, wherever the report is saved.
inline const QString DayReportPictureName = QStringLiteral("Hitting.bmp");
inline const QString TrendChartName = QStringLiteral("trend.png");
inline const QString PositionsPictureName = QStringLiteral("positions.png");
inline const QString CentresPictureName = QStringLiteral("centres.png");

// What a file that the program writes holds.
enum class WrittenFile {
  None,    // the program writes no such file
  Record,  // the user's entries or settings: a day file (in any letter case), Setting.ini
  Page,    // made again from the record whenever it is shown: a report or its pictures
};

// What the program writes at a path relative to the data folder ("20261215.KYD",
// "Print.files/Hitting.bmp").
WrittenFile WrittenFileAt(QStringView relativePath);

// The folders that the program writes files in, relative to the data folder: "" for the
// data folder itself, then the companion folders, ending with "/".
QStringList WrittenFolders();

// Whether path names one of the record's own files in dataFolder (ending with "/"),
// however the path reaches that folder: a day file, Setting.ini, the record's lock or a
// rescue file, in any letter case.
bool IsRecordFile(const QString& path, const QString& dataFolder);
