/*
 * Splits a report's path at its last "/" and, within the file name, at its last dot, then builds
 * the other names from those two parts.
 */
#include "report/report_paths.h"

#include "practice/written_files.h"

namespace {

// "%" is escaped as well, or a base name "a%20" would be read back as "a ". "a#1" becomes "a%231".
QString EscapedForReference(const QString& baseName) {
  QString escaped;
  escaped.reserve(baseName.size());
  for (const QChar character : baseName) {
    if (character == u'#' || character == u'?' || character == u'%')
      escaped += u'%' + QString::number(character.unicode(), 16).toUpper();
    else
      escaped += character;
  }
  return escaped;
}

}  // namespace

ReportPaths DeriveReportPaths(const QString& path) {
  ReportPaths paths;
  const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
  paths.folder = path.left(nameStart);
  const QString fileName = path.sliced(nameStart);
  // Sought in the file name alone, so a dot in a folder name does not count: "a.b/day" has the
  // base name "day".
  const qsizetype dot = fileName.lastIndexOf(u'.');
  paths.baseName = dot < 0 ? fileName : fileName.left(dot);
  paths.companionFolder = paths.folder + paths.baseName + QStringLiteral(".files/");
  paths.bitmapFile = paths.companionFolder + DayReportPictureName;
  paths.pictureReference =
      EscapedForReference(paths.baseName) + QStringLiteral(".files\\") + DayReportPictureName;
  return paths;
}

QString WithExtension(const QString& path, const QString& extension) {
  const ReportPaths paths = DeriveReportPaths(path);
  return paths.folder + paths.baseName + extension;
}
