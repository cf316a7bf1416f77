#include "practice/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "practice/file_error.h"

QString CannotOpenMessage(const QString& path) {
  return QStringLiteral("ファイル %1 は開けません").arg(path);
}

QString CannotCreateMessage(const QString& path) {
  return QStringLiteral("ファイル %1 を作成できません").arg(path);
}

namespace {

FileStamp StampOf(const struct stat& info) {
  return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> StampOfFile(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return StampOf(info);
}

QByteArray ReadFileBytes(const QString& path, FileStamp* stamp) {
  // Plain POSIX calls: a day is opened on every calendar click, and QFile's extra
  // bookkeeping costs more than the read itself for files this small. A read shorter
  // than asked for is the end of a regular file. Anything else named like a file (a
  // folder, a pipe, a device behind a link) is refused without waiting on it.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileError(CannotOpenMessage(path));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(CannotOpenMessage(path));
  }
  if (stamp != nullptr) *stamp = StampOf(info);
  // Room for the file as it is now and one byte more, so that one read ends it; a file
  // that grows meanwhile gets more room as it comes. The practice history reads thousands
  // of files in a row: a buffer of the right size keeps the allocator's work small.
  constexpr off_t MostAtOnce = 1 << 20;
  QByteArray bytes(qsizetype(std::min(info.st_size, MostAtOnce)) + 1, Qt::Uninitialized);
  qsizetype done = 0;
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    done += n;
    if (done < bytes.size()) break;
    bytes.resize(bytes.size() * 2);
  }
  ::close(fd);
  if (!ok) throw FileError(CannotOpenMessage(path));
  bytes.truncate(done);
  return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

namespace {

constexpr qsizetype BlockSize = 64 * 1024;

}  // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path) : path_(path), file_(path) {
  // Unbuffered, so that a short write (a full disk) is seen here: QSaveFile's commit
  // does not report a failure of its final flush.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw FileError(CannotCreateMessage(path_));
}

void AtomicFileWriter::Write(QByteArrayView bytes) {
  pending_.append(bytes);
  if (pending_.size() >= BlockSize) WritePending();
}

void AtomicFileWriter::Commit() {
  WritePending();
  if (!file_.commit()) throw FileError(CannotCreateMessage(path_));
}

void AtomicFileWriter::WritePending() {
  if (file_.write(pending_) != pending_.size()) throw FileError(CannotCreateMessage(path_));
  pending_.resize(0);  // keeps its room for the next block
}
