/*
 * Lays out and inspects files on disk for tests. Failed reads return a null array that a test can
 * compare, while failed writes and time changes abort through qFatal. FolderOfEntries and
 * EntriesBelow share one notation, so a built tree can be compared with its listing.
 */
#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

void Age(const QString& path, qint64 modified) {
  const qint64 then =
      modified != 0 ? modified : (QDateTime::currentSecsSinceEpoch() - 3600) * 1'000'000'000;
  // Access time and modification time both get this value, split into seconds and nanoseconds:
  // 1'500'000'000 becomes {1, 500'000'000}.
  const timespec times[2] = {{then / 1'000'000'000, then % 1'000'000'000},
                             {then / 1'000'000'000, then % 1'000'000'000}};
  if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
    qFatal("cannot set the time of %s", qPrintable(path));
}

QList<QByteArray> SplitCrLf(const QByteArray& bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  // Empty lines are kept: "a\r\n\r\nb" gives "a", "" and, from the remainder below, "b".
  for (qsizetype end; (end = bytes.indexOf("\r\n", start)) >= 0; start = end + 2)
    lines.append(bytes.mid(start, end - start));
  if (start < bytes.size()) lines.append(bytes.sliced(start));
  return lines;
}

QStringList EntriesBelow(const QString& folder) {
  // The slash must be there, as root.size() is what gets cut off each path below.
  const QString root = folder.endsWith(u'/') ? folder : folder + u'/';
  QStringList entries;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    entries.append(it.filePath().sliced(root.size()) + (it.fileInfo().isDir() ? "/" : ""));
  }
  entries.sort();
  return entries;
}

FolderOfEntries::FolderOfEntries(const QStringList& entries) {
  // Order matters: mkdir makes one level only, so a folder must precede its contents.
  for (const QString& entry : entries) {
    if (entry.endsWith(u'/'))
      QDir(dir.path()).mkdir(entry);
    else
      WriteWholeFile(dir.filePath(entry), {});
  }
}
