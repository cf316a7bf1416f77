/*
 * Checks ListFilesByMask on folders filled with given entries: how the mask matches names, which
 * kinds of entry the attributes let in, and what happens to the caller's list. The table rows
 * start from an empty list; the last two tests start from a filled one to show that names are
 * added and earlier ones stay.
 */
#include <QTest>

#include "common/files.h"
#include "practice/folder_listing.h"

namespace {

// Puts names in the order the expected lists are written in, so the rows do not depend on the
// order of listing.
QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

}  // namespace

class FolderListingTest : public QObject {
  Q_OBJECT
 private slots:
  void listsWhatMatches_data();
  void listsWhatMatches();
  void appendsToTheList();
  void nothingMatchedLeavesTheListAlone();
};

void FolderListingTest::listsWhatMatches_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<int>("attributes");
  QTest::addColumn<bool>("stripExtension");
  QTest::addColumn<QStringList>("expected");

  // Only the first two match *.kyd: the mask has to cover the whole name, so x.kydx and a.kyd.bak
  // fail at the end and kyd lacks the dot.
  const QStringList days{"20240105.kyd", "SAMPLE.KYD", "x.kydx", "kyd", "a.kyd.bak", "Setting.ini"};
  QTest::newRow("extension in any case")
      << days << "*.kyd" << 0 << false << QStringList{"20240105.kyd", "SAMPLE.KYD"};
  QTest::newRow("question marks take one character each")
      << days << "2024????.KYD" << 0 << false << QStringList{"20240105.kyd"};
  // In aXbYbc the first b is followed by Y, so the star has to take in more and try the second b.
  // abcd fails because text is left after the c.
  QTest::newRow("star backtracks") << QStringList{"aXbYbc", "abc", "abcd", "ac"} << "a*b*c" << 0
                                   << false << QStringList{"aXbYbc", "abc"};
  // Case is ignored for Ä and for the full-width Ｂ, but a full-width letter does not match the
  // ASCII b.
  QTest::newRow("letters beyond ASCII ignore case")
      << QStringList{"ÄＢ.kyd", "äb.kyd"} << "äｂ*" << 0 << false << QStringList{"ÄＢ.kyd"};
  // A name whose only dot comes first is stripped to an empty string, which is still listed.
  QTest::newRow("extension stripped at the last dot")
      << QStringList{"a.b.kyd", "noext", ".hidden"} << "*" << faHidden << true
      << QStringList{"", "a.b", "noext"};

  const QStringList mixed{"day.kyd", "folder.kyd/", ".hidden.kyd", ".folder.kyd/"};
  QTest::newRow("plain files only") << mixed << "*.kyd" << 0 << false << QStringList{"day.kyd"};
  QTest::newRow("folders") << mixed << "*.kyd" << faDirectory << false
                           << QStringList{"day.kyd", "folder.kyd"};
  QTest::newRow("hidden files") << mixed << "*.kyd" << faHidden << false
                                << QStringList{".hidden.kyd", "day.kyd"};
  // The attributes add kinds of entry to the plain files and do not filter them out, so day.kyd
  // stays in the result.
  QTest::newRow("a hidden folder needs both")
      << mixed << "*.kyd" << (faHidden | faDirectory) << false
      << QStringList{".folder.kyd", ".hidden.kyd", "day.kyd", "folder.kyd"};
}

void FolderListingTest::listsWhatMatches() {
  QFETCH(QStringList, entries);
  QFETCH(QString, pattern);
  QFETCH(int, attributes);
  QFETCH(bool, stripExtension);
  QFETCH(QStringList, expected);
  const FolderOfEntries folder(entries);
  QStringList list;
  QCOMPARE(ListFilesByMask(folder.path() + pattern, attributes, list, stripExtension),
           !expected.isEmpty());
  QCOMPARE(Sorted(list), expected);
}

void FolderListingTest::appendsToTheList() {
  const FolderOfEntries folder({"20240105.kyd"});
  QStringList list{"kept"};
  QVERIFY(ListFilesByMask(folder.path() + "*.kyd", 0, list, true));
  QCOMPARE(list, QStringList({"kept", "20240105"}));
}

void FolderListingTest::nothingMatchedLeavesTheListAlone() {
  const FolderOfEntries folder({"a.txt", "folder.kyd/"});
  QStringList list{"kept"};
  QVERIFY(!ListFilesByMask(folder.path() + "*.kyd", 0, list, false));
  // A missing folder gives the same false as a folder without a match.
  QVERIFY(!ListFilesByMask(folder.path() + "missing/*.kyd", 0, list, false));
  QCOMPARE(list, QStringList{"kept"});
}

QTEST_GUILESS_MAIN(FolderListingTest)
#include "test_folder_listing.moc"
