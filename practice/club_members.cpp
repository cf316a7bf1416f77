/*
 * Lists a club's members from its sub-folders, then lets the club file reorder, rename and mark
 * them; a member's tally for one day is read straight from the day file. The folders decide who is
 * a member, so a club file that is absent or unreadable costs only the order, the names and the
 * marks.
 */
#include "practice/club_members.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "practice/club_file.h"
#include "practice/day_file.h"
#include "practice/day_files.h"
#include "practice/day_statistics.h"
#include "practice/file_error.h"
#include "practice/file_io.h"
#include "practice/folder_listing.h"

namespace {

std::vector<ClubFileEntry> ReadClubFileOf(const QString& clubFolder) {
  const QString path = clubFolder + ClubFileName;
  if (!QFileInfo(path).isFile()) return {};
  try {
    return ReadClubFile(ReadFileBytes(path));
  } catch (const FileError&) {
    return {};  // the sub-folders are the members, by name
  }
}

}  // namespace

std::vector<ClubMember> ReadClubMembers(const QString& clubFolder) {
  std::vector<ClubMember> members;
  const QString error = VisitFolder(clubFolder, [&](const FolderEntry& entry) {
    const QStringView name = entry.name();
    if (name.isEmpty() || name.front() == u'.' || !entry.isFolder()) return;
    const QString folder = clubFolder + name.toString();
    if (QFileInfo(folder).isSymLink()) return;
    // Starts with the folder's name as the shown name and as active, which holds for members the
    // club file does not mention.
    members.push_back({name.toString(), name.toString(), true, folder + u'/'});
  });
  if (!error.isEmpty())
    throw FileError(QCoreApplication::translate("ClubMembers", "部のフォルダ %1 を読めません：%2")
                        .arg(clubFolder, error));

  // By name first: UTF-8 bytes sort in code-point order, as UTF-16 does not.
  std::sort(members.begin(), members.end(), [](const ClubMember& a, const ClubMember& b) {
    return QFile::encodeName(a.folderName) < QFile::encodeName(b.folderName);
  });
  std::vector<ClubMember> ordered;
  ordered.reserve(members.size());
  for (const ClubFileEntry& entry : ReadClubFileOf(clubFolder)) {
    const auto member = std::find_if(members.begin(), members.end(), [&](const ClubMember& m) {
      // An emptied folder name marks a member already moved to the ordered list. The test for it
      // matters for a section "[]", whose empty name would otherwise match such a member.
      return !m.folderName.isEmpty() && m.folderName == entry.folder;
    });
    if (member == members.end()) continue;
    if (!entry.name.isEmpty()) member->name = entry.name;
    member->active = entry.active;
    ordered.push_back(std::move(*member));
    // Cleared explicitly, as a moved-from string has no guaranteed content, and the loop below
    // relies on it.
    member->folderName.clear();  // taken
  }
  // The rest follow in sorted order: with folders a, b and c and a file naming only c, the result
  // is c, a, b.
  for (ClubMember& member : members)
    if (!member.folderName.isEmpty()) ordered.push_back(std::move(member));
  return ordered;
}

HitTally MemberDayTally(const ClubMember& member, QDate date) {
  try {
    const std::optional<DayFileRead> file = DayFileFinder(member.dataFolder).Read(date);
    if (!file) return {};
    std::array<std::int32_t, ArrowCount> hit{};
    ReadDayHits(file->bytes, hit);
    return CountDayStatistics(hit);
  } catch (const FileError&) {
    return {};  // the member's window, or the day's switch, says why
  }
}
