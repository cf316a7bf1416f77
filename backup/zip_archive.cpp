#include "backup/zip_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <QFile>
#include <QIODevice>

#include "practice/file_error.h"
#include "practice/file_io.h"

namespace {

la_ssize_t WriteToDevice(archive*, void* device, const void* buffer, size_t length) {
  const qint64 written =
      static_cast<QIODevice*>(device)->write(static_cast<const char*>(buffer), qint64(length));
  return written == qint64(length) ? la_ssize_t(written) : -1;
}

using Entry = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

}  // namespace

ZipWriter::ZipWriter(QIODevice& device, const QString& path)
    : path_(path), archive_(archive_write_new(), archive_write_free) {
  Check(archive_write_set_format_zip(archive_.get()));
  // A zip archive ends with its directory: none of the padding to whole blocks that the
  // writer adds for tapes, which readers that look for the directory at the very end miss.
  Check(archive_write_set_bytes_in_last_block(archive_.get(), 1));
  Check(archive_write_open(archive_.get(), &device, nullptr, WriteToDevice, nullptr));
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::Check(int status) const {
  if (status != ARCHIVE_OK) throw FileError(CannotCreateMessage(path_));
}

void ZipWriter::Add(const QString& name, const QByteArray& bytes, qint64 modified) {
  const Entry entry(archive_entry_new(), archive_entry_free);
  archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
  archive_entry_set_filetype(entry.get(), AE_IFREG);
  archive_entry_set_perm(entry.get(), 0644);
  archive_entry_set_size(entry.get(), bytes.size());
  archive_entry_set_mtime(entry.get(), time_t(modified), 0);
  Check(archive_write_header(archive_.get(), entry.get()));
  if (archive_write_data(archive_.get(), bytes.constData(), size_t(bytes.size())) != bytes.size())
    Check(ARCHIVE_FATAL);
}

void ZipWriter::Finish() { Check(archive_write_close(archive_.get())); }

std::vector<ZipEntry> ReadZipArchive(const QString& path, bool withBytes) {
  const std::unique_ptr<archive, int (*)(archive*)> reader(archive_read_new(), archive_read_free);
  // The seekable reader takes each entry's kind from the archive's directory, where a link
  // is told from a file; the streaming one would see only the entries' own headers.
  archive_read_support_format_zip_seekable(reader.get());
  if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), 1 << 16) !=
      ARCHIVE_OK)
    throw FileError(CannotOpenMessage(path));
  std::vector<ZipEntry> entries;
  archive_entry* header = nullptr;
  int status;
  // A warning is about an entry's extra details (an owner's name that does not convert):
  // the entry itself is whole.
  while ((status = archive_read_next_header(reader.get(), &header)) == ARCHIVE_OK ||
         status == ARCHIVE_WARN) {
    ZipEntry& entry = entries.emplace_back();
    const char* name = archive_entry_pathname_utf8(header);
    entry.name = name != nullptr ? QString::fromUtf8(name)
                                 : QFile::decodeName(archive_entry_pathname(header));
    entry.regularFile = archive_entry_filetype(header) == AE_IFREG;
    if (!withBytes || !entry.regularFile) continue;
    char buffer[1 << 16];
    la_ssize_t n;
    while ((n = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0)
      entry.bytes.append(buffer, qsizetype(n));
    if (n < 0) throw FileError(CannotOpenMessage(path));
  }
  if (status != ARCHIVE_EOF) throw FileError(CannotOpenMessage(path));
  return entries;
}
