#include "practice/file_trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Whether the user's own trash ($XDG_DATA_HOME/Trash) is there or can be made. Where Qt 6.4
// finds no trash at all, it moves the file into "files/" of the current folder and reports
// success; with this trash in place it always has one.
bool UsersTrashIsThere() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return !dataHome.isEmpty() && QDir(dataHome).mkpath(QStringLiteral("Trash"));
}

}  // namespace

bool MoveToTrashOrDelete(const QString& path) {
  if (QFileInfo(path).isFile() && UsersTrashIsThere() && QFile::moveToTrash(path)) return true;
  return QFile::remove(path);
}
