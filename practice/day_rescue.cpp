#include "practice/day_rescue.h"

#include <stdlib.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/folder_creation.h"
#include "practice/folder_listing.h"
#include "practice/shift_jis.h"

namespace {

// The day file as it stands, or nothing where it cannot be read.
QByteArray ReadableContent(const QString& dayFile) {
  try {
    return QFileInfo::exists(dayFile) ? ReadFileBytes(dayFile) : QByteArray();
  } catch (const FileError&) {
    return {};
  }
}

QByteArray ComposeForRescue(QByteArrayView previous, const DayRecord& record,
                            const QStringList& commentLines) {
  try {
    return ComposeDayFile(previous, record, commentLines);
  } catch (const UnencodableCharacter&) {
    QStringList referenced;
    for (const QString& line : commentLines)
      referenced.append(DecodeShiftJis(EncodeShiftJisWithReferences(line)));
    return ComposeDayFile(previous, record, referenced);
  }
}

const QString RescueNameMark = QStringLiteral("-rescued-");

// A name that no earlier rescue has taken.
QString NewRescuePath(const QString& folder, QDate day, const QDateTime& time) {
  const QString stem =
      folder + DayKey(day) + RescueNameMark + time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = stem + QStringLiteral(".kyd");
  for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QStringLiteral("-%1.kyd").arg(n);
  return path;
}

// The runtime folder's, ending with "/"; empty without one.
QString RuntimeRescueFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return QDir::isAbsolutePath(runtime) ? runtime + QStringLiteral("/kazenoki/") : QString();
}

// A new folder in the temporary folder, which only the user can enter: a name that
// anyone could have made there first is never written through. Ends with "/".
QString NewTemporaryRescueFolder() {
  const QString pattern = QDir::tempPath() + QStringLiteral("/kazenoki-XXXXXX");
  QByteArray folder = QFile::encodeName(pattern);
  if (::mkdtemp(folder.data()) == nullptr) throw FileError(CannotMakeFolderMessage(pattern, errno));
  return QFile::decodeName(folder) + u'/';
}

// The folders in the temporary folder that NewTemporaryRescueFolder made for this user.
QStringList TemporaryRescueFolders() {
  QStringList folders;
  // The temporary folder is large on some systems: only the names that match are looked at.
  const QString temporary = QDir::tempPath() + u'/';
  VisitFilesByMask(temporary + QStringLiteral("kazenoki-??????"), faDirectory | faHidden,
                   [&](QStringView name) {
                     const QFileInfo folder(temporary + name.toString());
                     if (folder.isDir() && folder.ownerId() == ::getuid() && !folder.isSymLink())
                       folders.append(folder.filePath() + u'/');
                   });
  return folders;
}

QString RescueIn(const QString& folder, QDate day, const QDateTime& time, const QByteArray& bytes) {
  QDir().mkpath(folder);
  const QString path = NewRescuePath(folder, day, time);
  WriteFileAtomically(path, bytes);
  return path;
}

}  // namespace

QString RescueFolder() {
  // A relative path is no state folder: it would depend on where the program was started.
  const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
  const QString base = QDir::isAbsolutePath(stateHome)
                           ? stateHome
                           : QDir::homePath() + QStringLiteral("/.local/state");
  return base + QStringLiteral("/kazenoki/");
}

QString RescueDayFile(const QString& dayFile, const DayRecord& record,
                      const QStringList& commentLines, const QDateTime& time) {
  const QByteArray bytes = ComposeForRescue(ReadableContent(dayFile), record, commentLines);
  QStringList failures;
  for (const auto folder : {RescueFolder, RuntimeRescueFolder, NewTemporaryRescueFolder}) {
    try {
      if (const QString made = folder(); !made.isEmpty())
        return RescueIn(made, record.CurrentDate, time, bytes);
    } catch (const FileError& error) {
      failures.append(error.message());
    }
  }
  throw FileError(failures.join(u'\n'));
}

QStringList RescueFilesSince(const QDateTime& since) {
  QFileInfoList files;
  for (const QString& folder :
       QStringList{RescueFolder(), RuntimeRescueFolder()} + TemporaryRescueFolders()) {
    if (folder.isEmpty()) continue;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
      if (IsRescueFileName(file.fileName()) && file.lastModified() > since) files.append(file);
  }
  std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() < b.lastModified();
  });
  QStringList paths;
  for (const QFileInfo& file : files) paths.append(file.filePath());
  return paths;
}

bool IsRescueFileName(QStringView name) {
  constexpr qsizetype KeyLength = 8;
  return name.size() > KeyLength + RescueNameMark.size() &&
         std::all_of(name.begin(), name.begin() + KeyLength,
                     [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
         name.sliced(KeyLength).startsWith(RescueNameMark, Qt::CaseInsensitive) &&
         name.endsWith(QStringLiteral(".kyd"), Qt::CaseInsensitive);
}
