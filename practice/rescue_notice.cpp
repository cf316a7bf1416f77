/*
 * Keeps the moment of the last telling as the modification time of a single mark file, which the
 * query reads and the marking sets anew.
 */
#include "practice/rescue_notice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "practice/day_rescue.h"

namespace {

QString ToldMark() { return RescueFolder() + QStringLiteral("rescues-told"); }

}  // namespace

QStringList UntoldRescueFiles() {
  const QFileInfo mark(ToldMark());
  return RescueFilesSince(mark.exists() ? mark.lastModified()
                                        : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
}

void MarkRescueFilesTold() {
  // Opening a file for writing does not create its folder.
  QDir().mkpath(RescueFolder());
  QFile mark(ToldMark());
  if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
    mark.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}
