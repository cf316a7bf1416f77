#include "backup/record_restore.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <map>
#include <memory>

#include "backup/record_backup.h"
#include "backup/zip_archive.h"
#include "practice/atomic_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"

namespace {

// Of two archive entries of one day, whether a is the one the program reads first.
bool ReadFirst(const ZipEntry& a, const ZipEntry& b) {
  const bool aExact = a.name.endsWith(QLatin1String(".kyd"));
  const bool bExact = b.name.endsWith(QLatin1String(".kyd"));
  return aExact != bExact ? aExact : a.name < b.name;
}

// The name the archive's file takes in the folder: that of the file holding its day there.
QString TargetName(const QString& dataFolder, const ZipEntry& entry) {
  const QDate date = DateOfDayFileName(entry.name);
  if (!date.isValid()) return entry.name;
  const std::optional<QString> held = FindDayFile(dataFolder, date);
  return held ? QFileInfo(*held).fileName() : entry.name;
}

// The folder's file as it is, or nothing where there is none to read.
std::optional<QByteArray> Current(const QString& path) {
  try {
    return ReadFileBytes(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

// A file's temporary twin in its folder, named as the program's atomic writes name theirs,
// so that the start-up's sweep clears it when a crash leaves it behind.
std::unique_ptr<QTemporaryFile> WriteTemporary(const QString& path, const QByteArray& bytes) {
  auto file = std::make_unique<QTemporaryFile>(TemporaryFileTemplate(path));
  const QFileInfo existing(path);
  if (!file->open() ||
      !file->setPermissions(existing.isFile() && !existing.isSymLink()
                                ? existing.permissions()
                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther) ||
      file->write(bytes) != bytes.size() || !file->flush())
    throw FileError(CannotCreateMessage(path));
  file->close();
  return file;
}

// Writes the files into folder, each under its name by a rename that replaces whatever
// entry is there (a link included, never followed). All are written and on the disk before
// the first rename: one flush of the file system instead of one for each of thousands of
// files, and a write that fails leaves every file of the folder as it was.
void ReplaceFiles(const QString& folder, const std::vector<const RestoredFile*>& files) {
  std::vector<std::unique_ptr<QTemporaryFile>> temporaries;
  for (const RestoredFile* file : files)
    temporaries.push_back(WriteTemporary(folder + file->name, file->bytes));
  const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (directory < 0 || ::syncfs(directory) != 0) {
    if (directory >= 0) ::close(directory);
    throw FileError(CannotCreateMessage(folder));
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const QString target = folder + files[i]->name;
    if (::rename(QFile::encodeName(temporaries[i]->fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0) {
      ::close(directory);
      throw FileError(CannotCreateMessage(target));
    }
    temporaries[i]->setAutoRemove(false);
  }
  ::fsync(directory);
  ::close(directory);
}

}  // namespace

RestorePlan PlanRestore(const QString& archive, const QString& dataFolder) {
  RestorePlan plan;
  // The archive's file of each day, by its day key, and of Setting.ini.
  std::map<QString, ZipEntry> files;
  for (ZipEntry& entry : ReadZipArchive(archive, true)) {
    if (!entry.regularFile) {
      plan.refused.append(entry.name +
                          QCoreApplication::translate("RecordRestore", "（ファイルではない項目）"));
      continue;
    }
    if (!IsRecordFileName(entry.name)) {
      plan.refused.append(entry.name);
      continue;
    }
    const QString key = entry.name.first(std::min(qsizetype(8), entry.name.size()));
    const auto [file, added] = files.try_emplace(key, entry);
    if (!added && ReadFirst(entry, file->second)) file->second = std::move(entry);
  }

  QSet<QString> written;
  for (auto& [key, entry] : files) {
    RestoredFile file{TargetName(dataFolder, entry), std::move(entry.bytes)};
    const QString path = dataFolder + file.name;
    if (Current(path) == file.bytes) continue;
    written.insert(file.name);
    (QFileInfo::exists(path) ? plan.changed : plan.added).push_back(std::move(file));
  }
  if (QFileInfo::exists(dataFolder))
    for (const QString& name : ListRecordFiles(dataFolder))
      if (!written.contains(name)) plan.left.append(name);
  return plan;
}

QString RefusedEntriesMessage(const QString& archive, const QStringList& refused) {
  return QCoreApplication::translate(
             "RecordRestore",
             "バックアップ %1 には記録のファイルでない項目があるため、復元できません：\n%2")
      .arg(archive, refused.join(u'\n'));
}

QString CarryOutRestore(const RestorePlan& plan, const QString& archive, const QString& dataFolder,
                        const QDateTime& now) {
  if (!plan.refused.isEmpty()) throw FileError(RefusedEntriesMessage(archive, plan.refused));
  if (plan.writesNothing()) return {};
  QString backup;
  if (!plan.changed.empty() || !plan.left.isEmpty()) backup = BackUpRecord(dataFolder, now).path;
  if (!QDir().mkpath(dataFolder)) throw FileError(CannotCreateMessage(dataFolder));
  std::vector<const RestoredFile*> files;
  for (const auto* group : {&plan.added, &plan.changed})
    for (const RestoredFile& file : *group) files.push_back(&file);
  ReplaceFiles(dataFolder, files);
  return backup;
}
