#include "practice/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "practice/atomic_file.h"
#include "practice/file_error.h"
#include "practice/system_error_text.h"

QString CannotOpenMessage(const QString& path, const QString& cause) {
  return WithCause(QCoreApplication::translate("FileIo", "ファイル %1 は開けません").arg(path),
                   cause);
}

QString CannotCreateMessage(const QString& path, const QString& cause) {
  return WithCause(QCoreApplication::translate("FileIo", "ファイル %1 を作成できません").arg(path),
                   cause);
}

namespace {

[[noreturn]] void FailToRead(const QString& path, const QString& cause) {
  throw FileError(CannotOpenMessage(path, cause), cause);
}

FileStamp StampOf(const struct stat& info) {
  return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> StampOfFile(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return StampOf(info);
}

std::optional<FileStamp> StampOfFile(int folder, const char* name) {
  struct stat info {};
  if (::fstatat(folder, name, &info, 0) != 0) return std::nullopt;
  return StampOf(info);
}

QByteArray ReadFileBytes(const QString& path, FileStamp* stamp) {
  std::optional<QByteArray> bytes = ReadFileBytesIfAny(path, stamp);
  if (!bytes) FailToRead(path, SystemErrorText(ENOENT));
  return std::move(*bytes);
}

namespace {

// Reads the file open as fd to its end and closes it; path names it in a failure's message.
QByteArray ReadOpenFile(int fd, const QString& path, FileStamp* stamp) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    FailToRead(path, SystemErrorText(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    FailToRead(path, S_ISDIR(info.st_mode) ? SystemErrorText(EISDIR) : SpecialFileInPlaceText());
  }
  if (stamp != nullptr) *stamp = StampOf(info);
  // Room for the file as it is now and one byte more, so that one read ends it; a file
  // that grows meanwhile gets more room as it comes. The practice history reads thousands
  // of files in a row: a buffer of the right size keeps the allocator's work small.
  constexpr off_t MostAtOnce = 1 << 20;
  QByteArray bytes(qsizetype(std::min(info.st_size, MostAtOnce)) + 1, Qt::Uninitialized);
  qsizetype done = 0;
  int error = 0;
  for (;;) {
    const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    done += n;
    if (done < bytes.size()) break;
    bytes.resize(bytes.size() * 2);
  }
  ::close(fd);
  if (error != 0) FailToRead(path, SystemErrorText(error));
  bytes.truncate(done);
  return bytes;
}

// The file that opening gave, or nullopt when there was nothing to open; path names it in a
// failure's message.
std::optional<QByteArray> ReadOpenedIfAny(int fd, const QString& path, FileStamp* stamp) {
  // Nothing there is no failure here: the calendar asks for a year of days, most of them
  // often without a file, and a thrown error costs more than the open.
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0) FailToRead(path, SystemErrorText(errno));
  return ReadOpenFile(fd, path, stamp);
}

// Plain POSIX calls: a day is opened on every calendar click, and QFile's extra bookkeeping
// costs more than the read itself for files this small. A read shorter than asked for is
// the end of a regular file. Anything else named like a file (a folder, a pipe, a device
// behind a link) is refused without waiting on it.
constexpr int ReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

}  // namespace

std::optional<QByteArray> ReadFileBytesIfAny(const QString& path, FileStamp* stamp) {
  return ReadOpenedIfAny(::open(QFile::encodeName(path).constData(), ReadFlags), path, stamp);
}

std::optional<QByteArray> ReadFileBytesIfAny(int folder, const char* name, const QString& path,
                                             FileStamp* stamp) {
  return ReadOpenedIfAny(::openat(folder, name, ReadFlags), path, stamp);
}

int WriteAll(int descriptor, QByteArrayView bytes) {
  const char* next = bytes.data();
  size_t left = size_t(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(descriptor, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    next += written;
    left -= size_t(written);
  }
  return 0;
}

void WriteFileAtomically(const QString& path, QByteArrayView bytes) {
  AtomicFile file(path);
  file.Write(bytes);
  file.Commit();
}
