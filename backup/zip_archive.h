#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QIODevice;
struct archive;

// Zip archives as unzip and the desktop's archive tools read them, over libarchive: entries
// compressed with deflate at zlib's default level, as zip itself does.

// Writes a zip archive entry by entry to a device open for writing. Throws FileError with
// CannotCreateMessage(path) when the device refuses a write; path only names it.
class ZipWriter {
 public:
  ZipWriter(QIODevice& device, const QString& path);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // A regular file of the archive's top level; modified in seconds since the epoch.
  void Add(const QString& name, const QByteArray& bytes, qint64 modified);
  // Writes the archive's directory; without it the archive is not whole.
  void Finish();

 private:
  void Check(int status) const;

  QString path_;
  std::unique_ptr<archive, int (*)(archive*)> archive_;
};

// An entry of an archive as it is stored: a regular file has its bytes; anything else (a
// folder, a link) is only named.
struct ZipEntry {
  QString name;
  bool regularFile = false;
  QByteArray bytes;
};

// Every entry of the zip archive at path, in the order of the archive's directory; the bytes
// of the regular files only when withBytes. Throws FileError with CannotOpenMessage(path)
// when it is no zip archive or cannot be read whole.
std::vector<ZipEntry> ReadZipArchive(const QString& path, bool withBytes);
