#pragma once

#include <QString>
#include <QStringList>

// What is said after a CSV export or a period report that had to leave out day files that
// could not be read (PracticeHistory::skippedFileNames): their names, one a line. Empty
// when none was left out.
QString SkippedFilesMessage(const QStringList& fileNames);
