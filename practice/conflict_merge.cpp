/*
 * The path settled while reading travels in CopyMerge to the writing step, which saves there
 * without looking for the day's file again.
 */
#include "practice/conflict_merge.h"

#include <QCoreApplication>

#include "practice/day_file.h"
#include "practice/day_save.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/file_trash.h"

namespace {

DayVersion ReadVersion(const QByteArray& bytes) {
  DayVersion version;
  version.comment = ReadDayFile(bytes, version.record);
  return version;
}

}  // namespace

CopyMerge ReadCopyMerge(const QString& dataFolder, const ConflictCopy& copy) {
  CopyMerge merge;
  const std::optional<DayFileRead> day = DayFileFinder(dataFolder).Read(copy.date);
  merge.dayFile = day ? day->path : DayFilePath(dataFolder, copy.date);
  if (day) merge.day = ReadVersion(day->bytes);
  merge.copy = ReadVersion(ReadFileBytes(dataFolder + copy.name));
  merge.merge = MergeDay({}, merge.day, merge.copy);
  return merge;
}

void WriteCopyMerge(const QString& dataFolder, const ConflictCopy& copy, const CopyMerge& merge,
                    const DayVersion& merged) {
  // Saved before the copy is touched: a failed save throws past the removal, whereas the other
  // order could lose the copy's arrows and comment.
  SaveDayFile(merge.dayFile, merged.record, merged.comment);
  // A failure here comes after the save, so the day's file already holds merged.
  if (!MoveToTrashOrDelete(dataFolder + copy.name))
    throw FileError(QCoreApplication::translate("ConflictMerge", "ファイル %1 を削除できません")
                        .arg(dataFolder + copy.name));
}
