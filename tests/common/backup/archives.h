#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// Archives as the tests make and look at them.

// What a run of unzip said: its exit status and its standard output.
struct UnzipRun {
  int status;
  QByteArray out;
};
UnzipRun Unzip(const QStringList& arguments);

// The names and bytes of the regular files in a folder (links and folders left out).
QMap<QString, QByteArray> FilesIn(const QString& folder);

// An entry of a hand-made archive: a regular file with bytes, or a link to linkTarget.
struct RawEntry {
  QString name;
  QByteArray bytes;
  QString linkTarget;
};
// Writes a zip archive with exactly these entries, names as given: what the program never
// writes, for the restore to refuse.
void WriteRawZip(const QString& path, const std::vector<RawEntry>& entries);
