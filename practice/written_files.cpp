/*
 * WrittenFileAt judges a path by its text alone and asks nothing of the disk, while IsRecordFile
 * resolves folders on disk before it compares names. A folder added to WrittenFileAt must be added
 * to WrittenFolders too, or the sweep for leftovers does not look there.
 */
#include "practice/written_files.h"

#include <QFileInfo>

#include "practice/day_files.h"
#include "practice/day_rescue.h"

WrittenFile WrittenFileAt(QStringView relativePath) {
  // "Print.files/Hitting.bmp" gives 12, so the folder keeps its slash; without a slash, -1 + 1
  // gives 0 and an empty folder.
  const qsizetype nameStart = relativePath.lastIndexOf(u'/') + 1;
  const QStringView folder = relativePath.first(nameStart);
  const QStringView name = relativePath.sliced(nameStart);
  if (folder.isEmpty()) {
    if (IsDayFileName(name) || name == SettingsFileName) return WrittenFile::Record;
    if (name == PrintPageName || name == PeriodPageName) return WrittenFile::Page;
  }
  if (folder == PrintPictureFolder && name == DayReportPictureName) return WrittenFile::Page;
  if (folder == PeriodPictureFolder &&
      (name == TrendChartName || name == PositionsPictureName || name == CentresPictureName))
    return WrittenFile::Page;
  return WrittenFile::None;
}

QStringList WrittenFolders() { return {QString(), PrintPictureFolder, PeriodPictureFolder}; }

bool IsRecordFile(const QString& path, const QString& dataFolder) {
  const QFileInfo file(path);
  const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
  // A folder that does not exist resolves to an empty path, and two such would compare equal.
  if (folder.isEmpty() || folder != QFileInfo(dataFolder).canonicalFilePath()) return false;
  const QString name = file.fileName();
  return IsDayFileName(name) || IsRescueFileName(name) ||
         name.compare(SettingsFileName, Qt::CaseInsensitive) == 0 ||
         name.compare(RecordLockName, Qt::CaseInsensitive) == 0;
}
