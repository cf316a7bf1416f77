#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Whole files, to lay out what a test starts from and to read what it left.

// The file's bytes; a null array when it cannot be read, as when it is missing.
QByteArray ReadWholeFile(const QString& path);

// Makes or replaces the file with bytes; a failure ends the test program.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// Sets when the file or folder at path was last written to an hour ago, or to modified
// (nanoseconds since 1970); a failure ends the test program.
void Age(const QString& path, qint64 modified = 0);

// A file's lines, each ended by CR LF. Text after the last CR LF comes out as one more
// line, so a missing line end fails the comparisons.
QList<QByteArray> SplitCrLf(const QByteArray& bytes);

// Everything in a folder and below it, relative to it, sorted; folders end with "/".
QStringList EntriesBelow(const QString& folder);

// A temporary folder holding empty files, and folders where a name ends in "/".
class FolderOfEntries {
 public:
  explicit FolderOfEntries(const QStringList& entries);
  // Ends with "/".
  QString path() const { return dir.path() + u'/'; }

  QTemporaryDir dir;
};
