/*
 * Gives the tests a view of zip archives that does not depend on the program's own code: the unzip
 * command reads them, and libarchive writes the hand-made ones entry by entry.
 */
#include "common/backup/archives.h"

#include <archive.h>
#include <archive_entry.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "common/files.h"

UnzipRun Unzip(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("unzip"), arguments);
  // Only a crash, a failed start or a run of over 30 seconds ends the tests; a non-zero exit code
  // is returned for the caller to judge.
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
    qFatal("unzip did not end normally");
  return {process.exitCode(), process.readAllStandardOutput()};
}

QMap<QString, QByteArray> FilesIn(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
    if (!entry.isSymLink()) files.insert(entry.fileName(), ReadWholeFile(entry.filePath()));
  return files;
}

void WriteRawZip(const QString& path, const std::vector<RawEntry>& entries) {
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  if (archive_write_open_filename(zip, QFile::encodeName(path).constData()) != ARCHIVE_OK)
    qFatal("cannot write %s", qPrintable(path));
  for (const RawEntry& raw : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, raw.name.toUtf8().constData());
    archive_entry_set_perm(entry, 0644);
    if (raw.linkTarget.isEmpty()) {
      archive_entry_set_filetype(entry, AE_IFREG);
      // The size has to be set before the header is written, as libarchive accepts no more data
      // for the entry than it declares.
      archive_entry_set_size(entry, raw.bytes.size());
    } else {
      archive_entry_set_filetype(entry, AE_IFLNK);
      archive_entry_set_symlink(entry, raw.linkTarget.toUtf8().constData());
    }
    archive_write_header(zip, entry);
    archive_write_data(zip, raw.bytes.constData(), size_t(raw.bytes.size()));
    archive_entry_free(entry);
  }
  // Freeing also closes the archive, which writes the zip directory, so a late write error shows
  // up here.
  if (archive_write_free(zip) != ARCHIVE_OK) qFatal("cannot write %s", qPrintable(path));
}
