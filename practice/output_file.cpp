/*
 * Sends an export's bytes either to an atomic file or straight to a stream. The constructor picks
 * the route from what stands at the path, or throws; Write() gathers bytes and passes on full
 * blocks, and Commit() sends the rest and finishes. Bytes still pending when Commit() is not
 * called are never written.
 */
#include "practice/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <utility>

#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/system_error_text.h"

namespace {

bool IsStream(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode); }

// An export comes in many small pieces (a row, a day): they leave in blocks of this size.
constexpr qsizetype BlockSize = 64 * 1024;

}  // namespace

OutputFile::OutputFile(const QString& path) : path_(path) {
  if (path == u"-" || path == u"/dev/stdout") {
    stream_ = STDOUT_FILENO;
    return;
  }
  const QByteArray name = QFile::encodeName(path);
  struct stat entry {};
  // lstat looks at a link itself, not its target, so a link to a regular file does not pass here
  // and is refused below.
  if (::lstat(name.constData(), &entry) != 0 || S_ISREG(entry.st_mode)) {
    file_.emplace(path);
    return;
  }
  struct stat target {};
  if (::stat(name.constData(), &target) == 0 && IsStream(target.st_mode)) {
    stream_ = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (stream_ < 0) Fail(errno);
    ownsStream_ = true;
    return;
  }
  if (S_ISLNK(entry.st_mode))
    Fail(QCoreApplication::translate("OutputFile", "シンボリックリンクです"));
  if (S_ISDIR(entry.st_mode)) Fail(EISDIR);
  Fail(SpecialFileInPlaceText());
}

OutputFile::~OutputFile() {
  if (ownsStream_ && stream_ >= 0) ::close(stream_);
}

void OutputFile::Write(QByteArrayView bytes) {
  pending_.append(bytes);
  // A piece is not split: 60 KiB pending and a piece of 10 KiB leave as one write of 70 KiB.
  if (pending_.size() >= BlockSize) WritePending();
}

void OutputFile::WritePending() {
  if (file_)
    file_->Write(pending_);
  else if (const int error = WriteAll(stream_, pending_))
    Fail(error);
  pending_.resize(0);  // keeps its room for the next block
}

void OutputFile::Commit() {
  WritePending();
  if (file_) return file_->Commit();
  // stream_ becomes -1 before the result is checked, so the destructor does not close the
  // descriptor a second time when Fail() throws.
  if (ownsStream_ && ::close(std::exchange(stream_, -1)) != 0) Fail(errno);
}

void OutputFile::Fail(int error) const { Fail(SystemErrorText(error)); }

void OutputFile::Fail(const QString& cause) const {
  throw FileError(CannotCreateMessage(path_, cause), cause);
}

void WriteOutputFile(const QString& path, QByteArrayView bytes) {
  OutputFile file(path);
  file.Write(bytes);
  file.Commit();
}
