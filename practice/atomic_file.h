#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// A file written whole or not at all. The bytes go to a temporary file in the same folder,
// which Commit() flushes to disk and renames over the file; until then the file stays as
// it was, and a failure, or the object's end without Commit(), removes the temporary file.
// Where path is a symbolic link, the file it leads to is written and the link kept. The
// temporary file is named after the file, a marker that no one types and six letters or
// digits ("20261215.kyd.~kazenoki-tmp-Ab3dE9"), so that what a killed write leaves is
// known for the program's own (TemporaryFileOf).
//
// Every failure throws FileError "ファイル %s を作成できません（cause）". A folder or a
// special file (a pipe, a device) at path is never replaced.
class AtomicFile {
 public:
  explicit AtomicFile(const QString& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(QByteArrayView bytes);
  void Commit();

 private:
  [[noreturn]] void Fail(int error);
  [[noreturn]] void Fail(const QString& cause);

  QString path_;          // as given, for the messages
  QByteArray target_;     // the file that is replaced, a link followed
  QByteArray temporary_;  // empty once renamed or removed
  int descriptor_ = -1;
};

// The name template for a QTemporaryFile beside path ("XXXXXX" for six letters) that names
// it as AtomicFile names its own, for a writer that renames many files at once: what a
// killed writer leaves is then cleared as theirs is.
QString TemporaryFileTemplate(const QString& path);

// The name of the file that name is a temporary file of; nullopt when name is no
// AtomicFile's temporary name.
std::optional<QStringView> TemporaryFileOf(QStringView name);
// Whether a name's bytes, as a listing gives them, hold the mark of a temporary file; false
// for every name that TemporaryFileOf refuses for the lack of it, such as a day file's.
bool MarksTemporaryFile(QByteArrayView name);
