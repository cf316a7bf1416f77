#include "report/skipped_files.h"

QString SkippedFilesMessage(const QStringList& fileNames) {
  if (fileNames.isEmpty()) return {};
  return QStringLiteral("次の日のファイルは読めなかったため、含めていません：\n") +
         fileNames.join(u'\n');
}
