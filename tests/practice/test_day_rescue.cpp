/*
 * Checks where a day is put when its own file cannot take it, and what the rescued file holds.
 * init points the home, state, runtime and temporary folders into one temporary directory and
 * empties it before each test row, so no row sees another's files. RescueDayFile is then given a
 * day file path, a record, a comment and a fixed time. The tests compare the path it returns and
 * the bytes found there with those of ComposeDayFile, or expect a FileError when no place can be
 * written.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "practice/day_file.h"
#include "practice/day_rescue.h"
#include "practice/file_error.h"
#include "practice/shift_jis.h"

namespace {

// A day after the recorded day, so the two dates in a rescue's name can be told apart: 20261215 is
// the day, 20261216-093012 the time of the rescue.
const QDateTime Time(QDate(2026, 12, 16), QTime(9, 30, 12));

DayRecord Day() {
  DayRecord record;
  record.CurrentDate = QDate(2026, 12, 15);
  record.Hit[0] = arHit;
  return record;
}

}  // namespace

class DayRescueTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void folderIsTheUsersStateFolder_data();
  void folderIsTheUsersStateFolder();
  void rescueHoldsWhatTheDayFileWouldHold();
  void characterWithoutACodeIsKeptAsAReference();
  void goesWhereItCanBeWritten_data();
  void goesWhereItCanBeWritten();

 private:
  QTemporaryDir home;
};

void DayRescueTest::init() {
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + "/runtime"));
  qputenv("TMPDIR", QFile::encodeName(home.path() + "/tmp"));
  // This removes the directory itself along with its contents, so it has to be made again for the
  // tests that write into it.
  QDir(home.path()).removeRecursively();
  QDir().mkpath(home.path());
}

void DayRescueTest::folderIsTheUsersStateFolder_data() {
  QTest::addColumn<QByteArray>("stateHome");
  QTest::addColumn<QString>("folder");  // below the home folder
  QTest::newRow("XDG_STATE_HOME") << QByteArray("/elsewhere/state") << "";
  // On Unix a null value leaves the variable set but empty, which has to count as no state folder.
  QTest::newRow("unset") << QByteArray() << "/.local/state/kazenoki/";
  QTest::newRow("relative, which is no state folder")
      << QByteArray("state") << "/.local/state/kazenoki/";
}

void DayRescueTest::folderIsTheUsersStateFolder() {
  QFETCH(QByteArray, stateHome);
  QFETCH(QString, folder);
  qputenv("XDG_STATE_HOME", stateHome);
  QCOMPARE(RescueFolder(),
           folder.isEmpty() ? QStringLiteral("/elsewhere/state/kazenoki/") : home.path() + folder);
}

// Composed over the readable day file, as a save would; the folder is made, and a second
// rescue in the same second takes a name of its own.
void DayRescueTest::rescueHoldsWhatTheDayFileWouldHold() {
  const QString dayFile = home.filePath("20261215.kyd");
  // The Notes section is nothing the record or the comment supplies, so it can reach the rescue
  // only from the old file.
  const QByteArray handMade = "[Notes]\r\nkept=1\r\n[Comment]\r\nold\r\n";
  WriteWholeFile(dayFile, handMade);
  const QStringList comment{QStringLiteral("稽古"), QString()};
  const QString first = RescueDayFile(dayFile, Day(), comment, Time);
  QCOMPARE(first, home.path() + "/state/kazenoki/20261215-rescued-20261216-093012.kyd");
  QCOMPARE(ReadWholeFile(first), ComposeDayFile(handMade, Day(), comment));
  QVERIFY(ReadWholeFile(first).startsWith("[Notes]\r\nkept=1\r\n"));
  QCOMPARE(ReadWholeFile(dayFile), handMade);

  QVERIFY(QFile::remove(dayFile));
  QVERIFY(QDir().mkdir(dayFile));  // a file that cannot be read: the day alone
  const QString second = RescueDayFile(dayFile, Day(), comment, Time);
  QCOMPARE(second, home.path() + "/state/kazenoki/20261215-rescued-20261216-093012-2.kyd");
  QCOMPARE(ReadWholeFile(second), ComposeDayFile({}, Day(), comment));
  QCOMPARE(ReadWholeFile(first), ComposeDayFile(handMade, Day(), comment));
}

void DayRescueTest::characterWithoutACodeIsKeptAsAReference() {
  const QString rescued =
      RescueDayFile(home.filePath("20261215.kyd"), Day(), {QStringLiteral("100€の矢")}, Time);
  // The euro sign has no Shift_JIS code, so it becomes a decimal character reference: U+20AC is
  // 8364. The characters after it are encoded as usual.
  QVERIFY(ReadWholeFile(rescued).endsWith("[Comment]\r\n100&#8364;" + EncodeShiftJis(u"の矢") +
                                          "\r\n"));
}

void DayRescueTest::goesWhereItCanBeWritten_data() {
  QTest::addColumn<QStringList>("full");  // folders of the home folder that cannot take a file
  QTest::addColumn<QString>("folder");    // where the rescue goes, below the home folder
  QTest::newRow("the state folder") << QStringList() << "/state/kazenoki/";
  QTest::newRow("the runtime folder, when the home folder's disk is full")
      << QStringList{"state"} << "/runtime/kazenoki/";
  // The name goes on with characters not known beforehand, so the expected path stops at the
  // hyphen, which also tells the permission check below to run.
  QTest::newRow("a folder of its own in the temporary folder")
      << QStringList{"state", "runtime"} << "/tmp/kazenoki-";
  QTest::newRow("nowhere") << QStringList{"state", "runtime", "tmp"} << QString();
}

void DayRescueTest::goesWhereItCanBeWritten() {
  QFETCH(QStringList, full);
  QFETCH(QString, folder);
  // init leaves an empty home folder. Only the temporary folder is made here; the state and
  // runtime folders are left for the rescue to make.
  QVERIFY(QDir(home.path()).mkdir("tmp"));
  for (const QString& name : full) {  // a file in the folder's place fails as a full disk does
    // A folder left standing would keep the file from being written under its name.
    QDir(home.filePath(name)).removeRecursively();
    WriteWholeFile(home.filePath(name), "in the way");
  }
  const QString dayFile = home.filePath("20261215.kyd");
  try {
    const QString rescued = RescueDayFile(dayFile, Day(), {QStringLiteral("稽古")}, Time);
    QVERIFY2(rescued.startsWith(home.path() + folder), qPrintable(rescued));
    QVERIFY(rescued.endsWith("/20261215-rescued-20261216-093012.kyd"));
    QCOMPARE(ReadWholeFile(rescued), ComposeDayFile({}, Day(), {QStringLiteral("稽古")}));
    // Found again wherever it went; a file named like the temporary folder's is no folder.
    WriteWholeFile(home.filePath("tmp/kazenoki-AbC123"), "no folder");
    QCOMPARE(RescueFilesSince(Time.addDays(-1)), QStringList{rescued});
    if (folder.endsWith(u'-'))  // the user's alone
      QVERIFY(!(QFile::permissions(QFileInfo(rescued).path()) &
                (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                 QFile::WriteOther | QFile::ExeOther)));
  } catch (const FileError& error) {
    QVERIFY2(folder.isEmpty(), qPrintable(error.message()));
    // One failure for each place tried: the state, runtime and temporary folders.
    QCOMPARE(error.message().count(QStringLiteral("を作成できません")), 3);
  }
}

QTEST_GUILESS_MAIN(DayRescueTest)
#include "test_day_rescue.moc"
