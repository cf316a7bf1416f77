/*
 * Saves a day by reading the old file, composing the new bytes over it and writing them, in that
 * order: a failure in the first two steps throws before the file is touched.
 */
#include "practice/day_save.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "practice/day_file.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/shift_jis.h"

QByteArray SaveDayFile(const QString& path, const DayRecord& record,
                       const QStringList& commentLines) {
  // A folder in place of the file counts as a file that cannot be read.
  const QByteArray previous = QFileInfo::exists(path) ? ReadFileBytes(path) : QByteArray();
  QByteArray bytes;
  try {
    bytes = ComposeDayFile(previous, record, commentLines);
  } catch (const UnencodableCharacter& error) {
    // Rethrown as FileError, so callers meet one exception type for this failure too.
    throw FileError(
        CannotCreateMessage(path) +
        QCoreApplication::translate("DaySave", "\n「%1」はこのファイルに保存できない文字です。")
            .arg(error.characterText()));
  }
  WriteFileAtomically(path, bytes);
  return bytes;
}
