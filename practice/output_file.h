#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "practice/atomic_file.h"

// A file that an export writes (a CSV, a period report and its pictures), at a path the
// user gave. What stands there decides how:
// - nothing, or a regular file: written whole or not at all, through an AtomicFile;
// - "-" or "/dev/stdout": the program's standard output, and a pipe or a character device
//   (a terminal), directly or through a symbolic link: written as the bytes come, since
//   it cannot be replaced and must not be;
// - a symbolic link to anything else, a folder, a block device (a disk: never what an
//   export means) or a socket: refused before anything is written.
// Throws FileError "ファイル %s を作成できません（cause）".
class OutputFile {
 public:
  explicit OutputFile(const QString& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Whether the bytes go out as a stream: there is no folder beside it to write more in.
  bool isStream() const { return !file_.has_value(); }

  // The bytes are kept until a block is full, so a failure may be told by a later Write()
  // or by Commit().
  void Write(QByteArrayView bytes);
  // The file takes its new bytes; a stream is ended.
  void Commit();

 private:
  void WritePending();
  [[noreturn]] void Fail(int error) const;
  [[noreturn]] void Fail(const QString& cause) const;

  QString path_;
  QByteArray pending_;
  std::optional<AtomicFile> file_;
  int stream_ = -1;
  bool ownsStream_ = false;
};

// Writes bytes through an OutputFile.
void WriteOutputFile(const QString& path, QByteArrayView bytes);
