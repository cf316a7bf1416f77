#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

// What the club file, club.ini in the club folder, says of one member: the folder is its
// section's name, and the sections' order is the club's 立順.
//
//   ; the club's members in 立順
//   [yamada]
//   name=山田 太郎
//   [鈴木花子]
//   active=no
//
// The file is UTF-8 text (a byte-order mark is passed over), lines end with LF or CR LF.
// Blanks around names and values are dropped; a line beginning with ";" or "#" is a
// comment. name= gives the name shown (the folder's own name without it); active= no,
// false, off or 0 marks a member who no longer practises (active without it). A section
// named twice keeps its first place, and its last value of each key.
struct ClubFileEntry {
  QString folder;
  QString name;  // empty when the file names none
  bool active = true;
};

// The entries in 立順. Malformed lines are passed over; the file only orders and names,
// the sub-folders are the members.
std::vector<ClubFileEntry> ReadClubFile(QByteArrayView bytes);

// The club file's name in a club folder.
inline const QString ClubFileName = QStringLiteral("club.ini");
