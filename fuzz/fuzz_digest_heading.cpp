// A day file of any name in the data folder: the digest shows it under a heading made of
// the name's characters, followed by its comment, and never fails to read a file it lists.
#include <fcntl.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "practice/file_error.h"
#include "practice/past_comments.h"

namespace {

constexpr char Content[] = "[Comment]\r\n\x8c\x6d\x8c\xc3\r\n";  // the comment 稽古

QByteArray& Folder() {
  static QByteArray folder = [] {
    char name[] = "/tmp/fuzz_digest_XXXXXX";
    if (!mkdtemp(name)) std::abort();
    return QByteArray(name) + '/';
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A file name holds any bytes but "/" and NUL, at most 255 of them.
  QByteArray name(reinterpret_cast<const char*>(data), qsizetype(std::min<std::size_t>(size, 251)));
  name.replace('/', '_').replace('\0', '_');
  name += ".kyd";
  const QByteArray path = Folder() + name;
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) std::abort();
  if (::write(fd, Content, sizeof Content - 1) != qsizetype(sizeof Content - 1)) std::abort();
  ::close(fd);

  QString digest;
  try {
    AppendPastComments(QFile::decodeName(Folder()), digest);
  } catch (const FileError&) {
    std::abort();  // the file is there and readable
  }
  ::unlink(path.constData());

  // Hidden files are not shown, nor names that are not text (not UTF-8): no text opens them.
  const bool shown = !name.startsWith('.') && QFile::encodeName(QFile::decodeName(name)) == name;
  if (shown == digest.isEmpty()) std::abort();
  if (shown && (!digest.startsWith(u'・') || !digest.contains(u'日' + QString(45, u'-') + u'\n') ||
                !digest.endsWith(QStringLiteral("\n稽古\n\n\n"))))
    std::abort();
  return 0;
}
