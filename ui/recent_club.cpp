/*
 * Keeps the last club folder under one settings key and a last member under a key for each club,
 * so opening another club leaves the earlier clubs' members stored.
 */
#include "ui/recent_club.h"

#include <QSettings>

namespace {

QSettings UserSettings() {
  return QSettings(QStringLiteral("kazenoki"), QStringLiteral("kazenoki"));
}

const QString FolderKey = QStringLiteral("club/folder");

// QSettings reads "/" in a key as a group: the folder's path goes in as hexadecimal.
QString MemberKey(const QString& clubFolder) {
  // The path counts as spelled: "a/" becomes club-members/612f, while "a" would be a different
  // key.
  return QStringLiteral("club-members/") + QString::fromLatin1(clubFolder.toUtf8().toHex());
}

}  // namespace

QString RecentClub::Folder() { return UserSettings().value(FolderKey).toString(); }

QString RecentClub::MemberOf(const QString& clubFolder) {
  return UserSettings().value(MemberKey(clubFolder)).toString();
}

void RecentClub::Remember(const QString& clubFolder, const QString& memberFolderName) {
  QSettings settings = UserSettings();
  settings.setValue(FolderKey, clubFolder);
  settings.setValue(MemberKey(clubFolder), memberFolderName);
}
