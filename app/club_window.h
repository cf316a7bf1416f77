#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "practice/club_members.h"

class DesktopServices;

// The window's own option: `kazenoki --club DIR` (or --club=DIR) opens the window on a club
// folder, `kazenoki --club` alone on the club last opened (an empty folder). nullopt when
// the arguments ask for something else, a command.
std::optional<QString> ClubWindowArgument(int argc, char* argv[]);

// A club as the window opens it: its folder (ending with "/"), its members, and the one
// whose record the window starts on.
struct ClubToOpen {
  QString folder;
  std::vector<ClubMember> members;
  int opened = 0;
};

// The club folder given (the last one opened when empty), its members read, and the member
// last chosen there (else the first who practises). nullopt when there is no such club or
// it has no member: the error box has said why.
std::optional<ClubToOpen> ReadClubToOpen(const QString& folderGiven, DesktopServices& desktop);
