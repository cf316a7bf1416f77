#include "practice/save_leftovers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "practice/folder_listing.h"

namespace {

// What a folder's leftovers are named like: the files written there, then the six letters
// of Qt's temporary name.
void RemoveLeftovers(const QString& folder, const QString& writtenFiles) {
  const QRegularExpression leftover(QStringLiteral("^(%1)\\.[A-Za-z]{6}$").arg(writtenFiles));
  QStringList names;
  ListFilesByMask(folder + QStringLiteral("*.??????"), 0, names, false);
  for (const QString& name : names) {
    const QFileInfo entry(folder + name);
    if (leftover.match(name).hasMatch() && entry.isFile() && !entry.isSymLink())
      QFile::remove(entry.filePath());
  }
}

}  // namespace

void RemoveSaveLeftovers(const QString& dataFolder) {
  RemoveLeftovers(dataFolder,
                  QStringLiteral("[0-9]{8}\\.[Kk][Yy][Dd]|Setting\\.ini|Print\\.htm|Period\\.htm"));
  RemoveLeftovers(dataFolder + QStringLiteral("Print.files/"), QStringLiteral("Hitting\\.bmp"));
  RemoveLeftovers(dataFolder + QStringLiteral("Period.files/"),
                  QStringLiteral("trend\\.png|positions\\.png"));
}
