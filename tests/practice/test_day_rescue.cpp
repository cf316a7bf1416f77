#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "practice/day_file.h"
#include "practice/day_rescue.h"
#include "practice/shift_jis.h"

namespace {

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

 private:
  QTemporaryDir home;
};

void DayRescueTest::init() {
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
  QDir(home.path()).removeRecursively();
  QDir().mkpath(home.path());
}

void DayRescueTest::folderIsTheUsersStateFolder_data() {
  QTest::addColumn<QByteArray>("stateHome");
  QTest::addColumn<QString>("folder");  // below the home folder
  QTest::newRow("XDG_STATE_HOME") << QByteArray("/elsewhere/state") << "";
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
  QVERIFY(ReadWholeFile(rescued).endsWith("[Comment]\r\n100&#8364;" + EncodeShiftJis(u"の矢") +
                                          "\r\n"));
}

QTEST_GUILESS_MAIN(DayRescueTest)
#include "test_day_rescue.moc"
