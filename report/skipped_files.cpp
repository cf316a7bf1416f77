/*
 * Joins the file names under a translated heading that itself ends in a line break.
 */
#include "report/skipped_files.h"

#include <QCoreApplication>

QString SkippedFilesMessage(const QStringList& fileNames) {
  if (fileNames.isEmpty()) return {};
  return QCoreApplication::translate("SkippedFiles",
                                     "次の日のファイルは読めなかったため、含めていません：\n") +
         fileNames.join(u'\n');
}
