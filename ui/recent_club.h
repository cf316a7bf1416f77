#pragma once

#include <QString>

// The club the window last opened, and the member last chosen in each club, kept in the
// user's settings (~/.config/kazenoki/kazenoki.conf), apart from any record: a club belongs
// to no data folder.
class RecentClub {
 public:
  // The club folder last opened, ending with "/"; empty when none was.
  static QString Folder();
  // The sub-folder's name of the member last chosen in clubFolder; empty when none was.
  static QString MemberOf(const QString& clubFolder);
  static void Remember(const QString& clubFolder, const QString& memberFolderName);
};
