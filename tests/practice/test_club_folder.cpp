/*
 * Checks how the members of a club are read from its folder: sub-folders make the members, and
 * club.ini can set their order, their names and whether they are active. A table pairs folder
 * entries and the bytes of club.ini with the members expected, flattened to strings. The remaining
 * tests cover the path of a member's data, links, and a club folder that cannot be listed.
 */
#include <QFile>
#include <QTest>

#include "common/files.h"
#include "practice/club_file.h"
#include "practice/club_members.h"
#include "practice/file_error.h"

namespace {

// "folder|name|active" for each member, in the club's order.
QStringList Described(const std::vector<ClubMember>& members) {
  // One string for each member lets a single comparison cover order, names and the active flag
  // together.
  QStringList described;
  for (const ClubMember& member : members)
    described.append(member.folderName + u'|' + member.name + u'|' +
                     (member.active ? QStringLiteral("active") : QStringLiteral("inactive")));
  return described;
}

}  // namespace

class ClubFolderTest : public QObject {
  Q_OBJECT
 private slots:
  void membersInOrder_data();
  void membersInOrder();
  void memberFolderIsTheSubFolder();
  void linksAreNoMembers();
  void unreadableClubFolderThrows();
};

void ClubFolderTest::membersInOrder_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QByteArray>("clubFile");
  QTest::addColumn<QStringList>("expected");

  // Upper case sorts before lower case here, and both before kanji: A, b, y, 鈴. An entry ending in
  // "/" is a folder.
  const QStringList folders{"yamada/", "鈴木/", "Abe/", "b/"};
  QTest::newRow("without club.ini, by name in code-point order")
      << folders << QByteArray()
      << QStringList{"Abe|Abe|active", "b|b|active", "yamada|yamada|active", "鈴木|鈴木|active"};
  // The byte order mark, the note and the CR LF line ends must not hide the first section. yamada
  // has no name entry and so keeps the folder's name; Abe and b have no section and follow.
  QTest::newRow("club.ini orders and names; the rest follow by name")
      << folders
      << QByteArray("\xEF\xBB\xBF; 立順\r\n[鈴木]\r\nname = 鈴木 花子\r\n[yamada]\r\nactive=no\r\n")
      << QStringList{"鈴木|鈴木 花子|active", "yamada|yamada|inactive", "Abe|Abe|active",
                     "b|b|active"};
  // b is placed by its first section, before Abe, but takes its name from the second, B2.
  QTest::newRow("a section without its folder names nobody; a second one keeps the first place")
      << folders << QByteArray("[gone]\nname=x\n[b]\nname=B1\n[Abe]\n[b]\nname=B2\n")
      << QStringList{"b|B2|active", "Abe|Abe|active", "yamada|yamada|active", "鈴木|鈴木|active"};
  QTest::newRow("files, hidden folders and club.ini itself are no members")
      << QStringList{"a/", ".stfolder/", ".stversions/", "notes.txt", "20261215.kyd"}
      << QByteArray("[a]\n") << QStringList{"a|a|active"};
  // The name stands before any section, "[b" is not closed and "nonsense" has no "=". None of them
  // may stop the reading, so active=0 still reaches b.
  QTest::newRow("malformed lines are passed over")
      << QStringList{"a/", "b/"} << QByteArray("name=lost\n[b\n[b]\nnonsense\nactive=0\n")
      << QStringList{"b|b|inactive", "a|a|active"};
}

void ClubFolderTest::membersInOrder() {
  QFETCH(QStringList, entries);
  QFETCH(QByteArray, clubFile);
  QFETCH(QStringList, expected);
  FolderOfEntries club(entries);
  // A null array means that no club.ini is written at all, which is not the same case as an empty
  // file.
  if (!clubFile.isNull()) WriteWholeFile(club.path() + ClubFileName, clubFile);
  QCOMPARE(Described(ReadClubMembers(club.path())), expected);
}

void ClubFolderTest::memberFolderIsTheSubFolder() {
  FolderOfEntries club({"山田/"});
  const std::vector<ClubMember> members = ReadClubMembers(club.path());
  QCOMPARE(members.size(), size_t(1));
  // The path ends in a slash, so a file name can be appended to it directly.
  QCOMPARE(members[0].dataFolder, club.path() + QStringLiteral("山田/"));
}

void ClubFolderTest::linksAreNoMembers() {
  // A link could lead out of the club folder, into any record on the computer.
  FolderOfEntries club({"a/"});
  // A real folder, so the link would pass for a member's folder if it were followed.
  QTemporaryDir elsewhere;
  QVERIFY(QFile::link(elsewhere.path(), club.path() + QStringLiteral("link")));
  QCOMPARE(Described(ReadClubMembers(club.path())), QStringList{"a|a|active"});
}

void ClubFolderTest::unreadableClubFolderThrows() {
  FolderOfEntries parent({"club"});  // a file where the club folder should be
  // An empty list would look like a club without members, so the failure has to arrive as an
  // exception.
  QVERIFY_THROWS_EXCEPTION(FileError, ReadClubMembers(parent.path() + QStringLiteral("club/")));
}

QTEST_GUILESS_MAIN(ClubFolderTest)
#include "test_club_folder.moc"
