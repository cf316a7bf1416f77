#include "practice/day_rescue.h"

#include <QDir>
#include <QFileInfo>

#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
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

// A name that no earlier rescue has taken.
QString NewRescuePath(const QString& folder, QDate day, const QDateTime& time) {
  const QString stem = folder + DayKey(day) + QStringLiteral("-rescued-") +
                       time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = stem + QStringLiteral(".kyd");
  for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QStringLiteral("-%1.kyd").arg(n);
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
  const QString folder = RescueFolder();
  QDir().mkpath(folder);
  const QString path = NewRescuePath(folder, record.CurrentDate, time);
  WriteFileAtomically(path, ComposeForRescue(ReadableContent(dayFile), record, commentLines));
  return path;
}
