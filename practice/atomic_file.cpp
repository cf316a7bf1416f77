/*
 * Follows path to the file it finally leads to, writes a newly created sibling and renames that
 * over it. Construction opens the sibling, then come the Write calls and a single Commit; errors
 * leave through Fail. The free functions share the marker and suffix length with the constructor,
 * so the names it makes are those they recognise.
 */
#include "practice/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/system_error_text.h"

namespace {

constexpr QLatin1String TemporaryMarker(".~kazenoki-tmp-");
constexpr int RandomLength = 6;
constexpr QLatin1String RandomCharacters(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
constexpr int MostLinksFollowed = 40;  // as the kernel follows them

QString RandomSuffix() {
  QString suffix;
  for (int i = 0; i < RandomLength; ++i)
    suffix += RandomCharacters[QRandomGenerator::system()->bounded(int(RandomCharacters.size()))];
  return suffix;
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : path_(path) {
  QFileInfo target(path);
  // Forty links are followed and a 41st fails with ELOOP, so a cycle of links ends.
  for (int links = 0; target.isSymLink(); ++links) {
    if (links == MostLinksFollowed) Fail(ELOOP);
    target.setFile(target.symLinkTarget());
  }
  const QString targetPath = target.filePath();
  target_ = QFile::encodeName(targetPath);

  struct stat existing {};
  const bool exists = ::stat(target_.constData(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) Fail(EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) Fail(SpecialFileInPlaceText());

  for (int attempt = 0; descriptor_ < 0; ++attempt) {
    temporary_ = QFile::encodeName(targetPath + TemporaryMarker + RandomSuffix());
    // O_EXCL refuses a name already taken; EEXIST then draws another suffix, for at most 101
    // tries.
    descriptor_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ >= 0) break;
    const int error = errno;
    // Forgotten before Fail, which would otherwise unlink a file that this object did not create.
    temporary_.clear();
    if (error != EEXIST || attempt == 100) Fail(error);
  }
  // A file replaced keeps its permissions; a new one has the user's usual ones.
  if (exists && ::fchmod(descriptor_, existing.st_mode & 07777) != 0) Fail(errno);
}

AtomicFile::~AtomicFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
}

void AtomicFile::Write(QByteArrayView bytes) {
  if (const int error = WriteAll(descriptor_, bytes)) Fail(error);
}

void AtomicFile::Commit() {
  // On the disk before it takes the file's name: a power cut then leaves the old file or
  // the new one, never an empty one.
  if (::fdatasync(descriptor_) != 0) Fail(errno);
  // Given up before closing, so that after a failed close neither Fail nor the destructor closes
  // the number again.
  const int descriptor = std::exchange(descriptor_, -1);
  if (::close(descriptor) != 0) Fail(errno);
  if (::rename(temporary_.constData(), target_.constData()) != 0) Fail(errno);
  temporary_.clear();
}

void AtomicFile::Fail(int error) { Fail(SystemErrorText(error)); }

// Cleans up here because the destructor does not run when the constructor throws. Both members are
// emptied as they are released, so after a failed Write or Commit the destructor finds nothing
// left to do.
void AtomicFile::Fail(const QString& cause) {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  if (!temporary_.isEmpty()) ::unlink(std::exchange(temporary_, {}).constData());
  throw FileError(CannotCreateMessage(path_, cause), cause);
}

QString TemporaryFileTemplate(const QString& path) {
  return path + TemporaryMarker + QString(RandomLength, u'X');
}

bool MarksTemporaryFile(QByteArrayView name) {
  return name.contains(QByteArrayView(TemporaryMarker.data(), TemporaryMarker.size()));
}

std::optional<QStringView> TemporaryFileOf(QStringView name) {
  // For "20261215.kyd.~kazenoki-tmp-Ab3dE9" this is 33 - 6 - 15 = 12, the length of
  // "20261215.kyd"; zero or less means no file name stands before the marker.
  const qsizetype file = name.size() - RandomLength - TemporaryMarker.size();
  if (file <= 0 || !name.sliced(file).startsWith(TemporaryMarker)) return std::nullopt;
  const QStringView suffix = name.last(RandomLength);
  if (!std::all_of(suffix.begin(), suffix.end(),
                   [](QChar c) { return RandomCharacters.contains(c); }))
    return std::nullopt;
  return name.first(file);
}
