/*
 * Decides from the arguments whether to open a club, and reads what the window needs for it.
 * ReadClubToOpen() settles the folder first, then the members, then the one to start on, and stops
 * with an error box at the first of these steps that fails.
 */
#include "app/club_window.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstring>

#include "practice/file_error.h"
#include "ui/desktop_services.h"
#include "ui/recent_club.h"

std::optional<QString> ClubWindowArgument(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--club") == 0) return QString();
  // The prefix is 7 characters long, so the folder starts at argv[1] + 7. A bare --club= does not
  // match and ends as nullopt.
  if (argc == 2 && std::strncmp(argv[1], "--club=", 7) == 0 && argv[1][7] != '\0')
    return QFile::decodeName(argv[1] + 7);
  if (argc == 3 && std::strcmp(argv[1], "--club") == 0) return QFile::decodeName(argv[2]);
  return std::nullopt;
}

std::optional<ClubToOpen> ReadClubToOpen(const QString& folderGiven, DesktopServices& desktop) {
  ClubToOpen club;
  club.folder =
      folderGiven.isEmpty() ? RecentClub::Folder() : QDir(folderGiven).absolutePath() + u'/';
  // Only the remembered folder can be empty here, since a given one has at least the added slash.
  if (club.folder.isEmpty()) {
    desktop.ShowError(
        nullptr, QCoreApplication::translate("ClubWindow",
                                             "開いたことのある部はありません。\n"
                                             "kazenoki --club フォルダ で部を開いてください。"));
    return std::nullopt;
  }
  try {
    club.members = ReadClubMembers(club.folder);
  } catch (const FileError& error) {
    desktop.ShowError(nullptr, error.message());
    return std::nullopt;
  }
  if (club.members.empty()) {
    desktop.ShowError(nullptr, QCoreApplication::translate(
                                   "ClubWindow", "部のフォルダ %1 には部員のフォルダがありません。")
                                   .arg(QDir::toNativeSeparators(club.folder)));
    return std::nullopt;
  }
  const QString last = RecentClub::MemberOf(club.folder);
  const auto& members = club.members;
  // The remembered member may be gone. Then the first active one is taken, and if none is active,
  // index 0, which exists because an empty list was refused above.
  auto opened = std::find_if(members.begin(), members.end(),
                             [&](const ClubMember& m) { return m.folderName == last; });
  if (opened == members.end())
    opened =
        std::find_if(members.begin(), members.end(), [](const ClubMember& m) { return m.active; });
  club.opened = opened == members.end() ? 0 : int(opened - members.begin());
  return club;
}
