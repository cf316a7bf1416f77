#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>
#include <optional>

// What tells whether a file changed since it was read: its size and modification time.
struct FileStamp {
  qint64 size = -1;
  qint64 modified = -1;  // nanoseconds since the epoch
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a file as it is now; nullopt when there is nothing at path to look at.
std::optional<FileStamp> StampOfFile(const QString& path);

// Whole-file reads and writes. Both throw FileError with the text the user sees.

// "ファイル %s は開けません" when the file cannot be read. stamp, when given, receives
// the stamp of the very file read.
QByteArray ReadFileBytes(const QString& path, FileStamp* stamp = nullptr);

// Writes to a temporary file in the same folder and renames it over path only when
// complete and flushed to disk, so a failure at any point leaves the old file whole.
// "ファイル %s を作成できません" when it cannot be written.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The same for a file written in pieces, for output too large to hold whole: the pieces
// reach the temporary file in blocks of 64 KiB, and Commit() puts it in place. A writer let
// go without Commit() leaves path as it was. Each step throws the same FileError.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const QString& path);
  void Write(QByteArrayView bytes);
  void Commit();

 private:
  void WritePending();

  QString path_;
  QSaveFile file_;
  QByteArray pending_;
};

QString CannotOpenMessage(const QString& path);
QString CannotCreateMessage(const QString& path);
