/*
 * Looks up one fixed day in a folder built from a list of entry names: first the day's own file
 * with its extension in any letter case, then the copies that sync programs leave after a
 * conflict. The _data methods fill tables of names and expected outcomes, and Qt Test calls the
 * method of the same name once per row. Each call builds its own FolderOfEntries, so rows share
 * nothing but Day. A name ending in a slash stands for a folder instead of a file.
 */
#include <QFileInfo>
#include <QTest>

#include "common/files.h"
#include "practice/day_files.h"
#include "practice/file_error.h"

namespace {

const QDate Day(2026, 12, 13);

}  // namespace

class DayFileLookupTest : public QObject {
  Q_OBJECT
 private slots:
  void findsTheDaysFileInAnyLetterCase_data();
  void findsTheDaysFileInAnyLetterCase();
  void conflictCopies_data();
  void conflictCopies();
};

void DayFileLookupTest::findsTheDaysFileInAnyLetterCase_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QString>("found");  // empty: none
  QTest::newRow("none") << QStringList{"20261212.kyd", "20261214.KYD", "20261213.kyd.bak",
                                       "x20261213.kyd", "20261213.kydx"}
                        << "";
  QTest::newRow("its own name") << QStringList{"20261213.kyd"} << "20261213.kyd";
  QTest::newRow("capitals") << QStringList{"20261213.KYD"} << "20261213.KYD";
  QTest::newRow("mixed") << QStringList{"20261213.kYd"} << "20261213.kYd";
  QTest::newRow("its own name before others")
      << QStringList{"20261213.KYD", "20261213.kyd", "20261213.Kyd"} << "20261213.kyd";
  // With no exact match the order is by character code, so the K of Kyd (0x4B) comes before the k
  // of kyD (0x6B), although it is listed second.
  QTest::newRow("the others by name")
      << QStringList{"20261213.kyD", "20261213.Kyd"} << "20261213.Kyd";
  QTest::newRow("a folder so named") << QStringList{"20261213.KYD/"} << "20261213.KYD";
}

void DayFileLookupTest::findsTheDaysFileInAnyLetterCase() {
  QFETCH(QStringList, entries);
  QFETCH(QString, found);
  const FolderOfEntries folder(entries);
  const std::optional<QString> path = FindDayFile(folder.path(), Day);
  // With nothing found value_or gives the folder's own path, which equals the expected path when
  // found is empty, so one comparison covers both outcomes.
  QCOMPARE(path.value_or(folder.path()), folder.path() + found);
  // A finder that has met many days without a file, as over a year of the calendar, has
  // listed the folder by then: it finds the same.
  const DayFileFinder finder(folder.path());
  // These are the 365 days from 2024-12-13 to 2025-12-12, none of which has a file in any row.
  for (QDate day = Day.addYears(-2); day < Day.addYears(-1); day = day.addDays(1))
    QVERIFY(!finder.Find(day) && !finder.Read(day));
  QCOMPARE(finder.Find(Day).value_or(folder.path()), folder.path() + found);
  if (found.isEmpty()) return;
  if (QFileInfo(folder.path() + found).isDir())
    QVERIFY_THROWS_EXCEPTION(FileError, finder.Read(Day));
  else
    QCOMPARE(finder.Read(Day).value().path, folder.path() + found);
}

void DayFileLookupTest::conflictCopies_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("copy");
  QTest::newRow("Syncthing") << "20261213.sync-conflict-20261215-173636-ABCDEFG.kyd" << true;
  QTest::newRow("Syncthing, small letters")
      << "20261213.SYNC-CONFLICT-20261215-173636-abcdefg.KYD" << true;
  QTest::newRow("Nextcloud, ownCloud")
      << "20261213 (conflicted copy 2026-12-15 173636).kyd" << true;
  QTest::newRow("Dropbox") << "20261213 (Taro's conflicted copy 2026-12-15).Kyd" << true;
  QTest::newRow("the day file itself") << "20261213.kyd" << false;
  QTest::newRow("not a copy's shape") << "20261213.sync-conflict-2026-ABCDEFG.kyd" << false;
  QTest::newRow("another extension")
      << "20261213.sync-conflict-20261215-173636-ABCDEFG.txt" << false;
  // Month 13 and day 32 make no date, though the rest has a copy's shape.
  QTest::newRow("no date") << "20261332.sync-conflict-20261215-173636-ABCDEFG.kyd" << false;
  QTest::newRow("a folder so named")
      << "20261213 (conflicted copy 2026-12-15 173636).kyd/" << false;
}

// A copy stands for its day, is listed, and is never a day file of its own.
void DayFileLookupTest::conflictCopies() {
  QFETCH(QString, name);
  QFETCH(bool, copy);
  // The plain file of the day before is in every row, so the count of day files below is 1 and not
  // 0 when the copy is left out.
  const FolderOfEntries folder({name, "20261212.kyd"});
  QCOMPARE(DateOfConflictCopyName(name), copy ? Day : QDate());
  const std::vector<ConflictCopy> listed = ListConflictCopies(folder.path());
  QCOMPARE(listed.size(), size_t(copy));
  if (copy) QCOMPARE(listed.front().name, name);
  if (copy) {
    QVERIFY(!DateOfDayFileName(name).isValid());
    QCOMPARE(ListDayFiles(folder.path()).files.size(), size_t(1));
  }
}

QTEST_GUILESS_MAIN(DayFileLookupTest)
#include "test_day_files.moc"
