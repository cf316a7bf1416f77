/*
 * Checks the sweep that clears temporary files left by unfinished saves. Folders are filled with
 * named entries or with writes still open, swept, and then compared with what should remain and
 * what should be in the trash. The trash is redirected into a temporary folder, which init empties
 * before each run.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "common/files.h"
#include "practice/atomic_file.h"
#include "practice/save_leftovers.h"

class SaveLeftoversTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void clearsOnlyLeftoversOfTheProgramsWrites_data();
  void clearsOnlyLeftoversOfTheProgramsWrites();
  void atomicWritesLeaveOnlyNamesTheSweepKnows();

 private:
  // One folder serves all the tests of this object, so what one run puts in the trash would still
  // be there for the next.
  QTemporaryDir userData_;  // the user's data folder, which holds the trash
};

// QTest calls this before each test and before each row of its data.
void SaveLeftoversTest::init() {
  QVERIFY(userData_.isValid());
  // The desktop trash lies below this folder, so setting it before the sweep keeps the user's own
  // trash out of the test.
  qputenv("XDG_DATA_HOME", QFile::encodeName(userData_.path()));
  QDir(userData_.path() + "/Trash").removeRecursively();
}

void SaveLeftoversTest::clearsOnlyLeftoversOfTheProgramsWrites_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QStringList>("kept");
  // In the first row, of 14 entries 6 are kept and 3 go to the trash. The other 5, leftovers of
  // printed pages and their pictures, are in neither list: they are deleted outright, since no
  // entries of the user are lost with them.
  QTest::addColumn<QStringList>("trashed");
  // Those of a day file or Setting.ini may hold the newest entries: they can be restored.
  QTest::newRow("a leftover of each file written")
      << QStringList{"20261215.kyd",
                     "20261215.kyd.~kazenoki-tmp-BPRmpJ",
                     "20261213.KYD.~kazenoki-tmp-abc123",
                     "Setting.ini",
                     "Setting.ini.~kazenoki-tmp-QWERTY",
                     "Print.htm.~kazenoki-tmp-zzzzzz",
                     "Print.files/",
                     "Print.files/Hitting.bmp",
                     "Print.files/Hitting.bmp.~kazenoki-tmp-AbCdEf",
                     "Period.htm.~kazenoki-tmp-xYzAbC",
                     "Period.files/",
                     "Period.files/trend.png.~kazenoki-tmp-QrStUv",
                     "Period.files/positions.png.~kazenoki-tmp-aBcDeF",
                     "Period.files/trend.png"}
      << QStringList{"20261215.kyd", "Period.files/",           "Period.files/trend.png",
                     "Print.files/", "Print.files/Hitting.bmp", "Setting.ini"}
      << QStringList{"20261213.KYD.~kazenoki-tmp-abc123", "20261215.kyd.~kazenoki-tmp-BPRmpJ",
                     "Setting.ini.~kazenoki-tmp-QWERTY"};
  // Copies made by hand, and what the program's earlier versions left, which nothing tells
  // from them, are the user's.
  QStringList others{"20261215.kyd",
                     "20261210.kyd.backup",
                     "20261210.kyd.BackUp",
                     "20261210.kyd.zenkai",
                     "Setting.ini.backup",
                     "Print.htm.BPRmpJ",
                     "20261215.kyd.~kazenoki-tmp-BPRmp",
                     "20261215.kyd.~kazenoki-tmp-BPRmpJK",
                     "20261215.kyd.~kazenoki-tmp-BPRm.J",
                     "20261215.kyd.~kazenoki-tmp-folder/",
                     "2026121.kyd.~kazenoki-tmp-abcdef",
                     "notes.txt.~kazenoki-tmp-abcdef",
                     "setting.ini.~kazenoki-tmp-abcdef",
                     "Print.files/",
                     "Print.files/Setting.ini.~kazenoki-tmp-abcdef"};
  // The entries are compared as a list, in sorted order.
  others.sort();
  // Among the near misses are marks followed by five or seven characters or by a dot, a folder, a
  // date of seven digits, and Setting.ini in the picture folder. A looser pattern would take some
  // file of the user.
  QTest::newRow("names of any other form") << others << others << QStringList();
}

void SaveLeftoversTest::clearsOnlyLeftoversOfTheProgramsWrites() {
  QFETCH(QStringList, entries);
  QFETCH(QStringList, kept);
  QFETCH(QStringList, trashed);
  const FolderOfEntries folder(entries);
  RemoveSaveLeftovers(folder.path());
  QCOMPARE(EntriesBelow(folder.path()), kept);
  // If nothing was trashed, this folder may not exist; its list is then empty, as the second row
  // expects.
  QCOMPARE(QDir(userData_.path() + "/Trash/files").entryList(QDir::Files), trashed);
}

// What writes cut off by a crash leave is what the sweep clears: here the writes are still
// open, as a killed program leaves them.
void SaveLeftoversTest::atomicWritesLeaveOnlyNamesTheSweepKnows() {
  const FolderOfEntries folder({"20261215.kyd", "Print.files/"});
  AtomicFile day(folder.path() + "20261215.kyd");
  // Nothing is written to this one: opening it is enough to leave a temporary file.
  AtomicFile picture(folder.path() + "Print.files/Hitting.bmp");
  day.Write("unfinished");
  QTemporaryFile restored(TemporaryFileTemplate(folder.path() + "Setting.ini"));  // a restore's
  QVERIFY(restored.open());
  // Qt can open a temporary file on Linux without a name and gives it one when fileName is called,
  // so this line also makes sure that the sweep can see it.
  QVERIFY(QFileInfo::exists(restored.fileName()));
  // The two entries made above and one temporary file for each of the three open writes.
  QCOMPARE(EntriesBelow(folder.path()).size(), 5);
  RemoveSaveLeftovers(folder.path());
  QCOMPARE(EntriesBelow(folder.path()), (QStringList{"20261215.kyd", "Print.files/"}));
  const QStringList trashed = QDir(userData_.path() + "/Trash/files").entryList(QDir::Files);
  // The day's and the setting's leftovers; the picture's is deleted without going to the trash.
  QCOMPARE(trashed.size(), 2);
  QVERIFY(trashed[0].startsWith("20261215.kyd.~kazenoki-tmp-"));
  // What was written before the break is in the trashed file, so it can be restored from there.
  QCOMPARE(ReadWholeFile(userData_.path() + "/Trash/files/" + trashed[0]), "unfinished");
  QVERIFY(trashed[1].startsWith("Setting.ini.~kazenoki-tmp-"));
}

QTEST_GUILESS_MAIN(SaveLeftoversTest)
#include "test_save_leftovers.moc"
