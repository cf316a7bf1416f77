#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// The same for the entry name of an open folder.
std::optional<FileStamp> StampOfFile(int folder, const char* name);

// Whole-file reads and writes. Both throw FileError with the text the user sees.

// "ファイル %s は開けません（cause）" when the file cannot be read. stamp, when given, receives
// the stamp of the very file read.
QByteArray ReadFileBytes(const QString& path, FileStamp* stamp = nullptr);
// The same, but nullopt, not thrown, when nothing is at path.
std::optional<QByteArray> ReadFileBytesIfAny(const QString& path, FileStamp* stamp = nullptr);
// The same for the entry name of an open folder; path is the entry's, for the messages.
std::optional<QByteArray> ReadFileBytesIfAny(int folder, const char* name, const QString& path,
                                             FileStamp* stamp = nullptr);

// Writes through an AtomicFile: a failure at any point leaves the old file whole.
// "ファイル %s を作成できません（cause）" when it cannot be written.
void WriteFileAtomically(const QString& path, QByteArrayView bytes);

// Writes all of bytes to an open file descriptor, as many calls as it takes; the errno of
// a failure, 0 on success.
int WriteAll(int descriptor, QByteArrayView bytes);

// "ファイル %s は開けません", and the cause in brackets when one is given.
QString CannotOpenMessage(const QString& path, const QString& cause = {});
// "ファイル %s を作成できません", and the cause in brackets when one is given.
QString CannotCreateMessage(const QString& path, const QString& cause = {});
