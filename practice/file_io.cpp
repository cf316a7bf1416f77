#include "practice/file_io.h"

#include <QFile>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "practice/file_error.h"

QString CannotOpenMessage(const QString& path) {
  return QStringLiteral("ファイル %1 は開けません").arg(path);
}

QString CannotCreateMessage(const QString& path) {
  return QStringLiteral("ファイル %1 を作成できません").arg(path);
}

QByteArray ReadFileBytes(const QString& path) {
  // Plain POSIX calls: a day is opened on every calendar click, and QFile's extra
  // bookkeeping costs more than the read itself for files this small.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError(CannotOpenMessage(path));
  struct stat info {};
  QByteArray bytes;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) {
    bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    for (;;) {
      if (done == bytes.size()) bytes.resize(done + 4096);  // the file may have grown
      const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      done += n;
    }
    bytes.truncate(done);
  }
  ::close(fd);
  if (!ok) throw FileError(CannotOpenMessage(path));
  return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw FileError(CannotCreateMessage(path));
}
