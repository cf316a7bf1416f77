/*
 * Looks for a data/ directory beside the executable first and falls back to the user's data home;
 * it creates neither.
 */
#include "app/application_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

QString ApplicationFolder() {
  const QString programFolder = QCoreApplication::applicationDirPath() + u'/';
  if (QFileInfo(programFolder + QStringLiteral("data")).isDir()) return programFolder;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/kazenoki/");
}
