#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "practice/day_figures.h"

// A member of a club: one of the club folder's sub-folders, an ordinary data folder of day
// files (with its own Setting.ini, if any) named after the member.
struct ClubMember {
  QString folderName;  // the sub-folder's name, which tells the member apart
  QString name;        // as shown: the club file's name for the member, else folderName
  bool active = true;  // whether the member still practises, as the club file says
  QString dataFolder;  // the club folder, folderName and "/"
};

// The members of the club folder clubFolder (ending with "/"): every sub-folder of it that is
// a folder of its own (a link, which could lead out of the club folder, is none), named in
// UTF-8, whose name does not begin with "." (the sync tools' own folders); in the club
// file's 立順 (ClubFileName), then the others by name in code-point order. The club file
// only orders and names: a section without its sub-folder names no member. Throws
// FileError when the club folder cannot be listed.
std::vector<ClubMember> ReadClubMembers(const QString& clubFolder);

// The tally of a member's day, as its day file holds it: an empty tally when the day has
// no file or its file cannot be read.
HitTally MemberDayTally(const ClubMember& member, QDate date);
