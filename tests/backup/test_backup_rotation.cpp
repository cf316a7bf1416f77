#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "backup/backup_folder.h"
#include "backup/backup_rotation.h"
#include "common/files.h"

namespace {

// "2026-12-15 09:30" and the like, newest first, as the archives' times.
std::vector<QDateTime> Times(const QStringList& texts) {
  std::vector<QDateTime> times;
  for (const QString& text : texts)
    times.push_back(QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")));
  return times;
}

// Every day from first back to last, one archive each at 09:00, newest first.
QStringList DailyFrom(QDate newest, QDate oldest) {
  QStringList texts;
  for (QDate day = newest; day >= oldest; day = day.addDays(-1))
    texts.append(day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:00"));
  return texts;
}

}  // namespace

class BackupRotationTest : public QObject {
  Q_OBJECT
 private slots:
  void keeps_data();
  void keeps();
  void rotationRemovesOnlyArchivesNotKept();
};

void BackupRotationTest::keeps_data() {
  QTest::addColumn<QStringList>("archives");  // newest first
  QTest::addColumn<QStringList>("kept");

  QTest::newRow("none") << QStringList() << QStringList();
  QTest::newRow("a week of days: all")
      << DailyFrom({2026, 12, 15}, {2026, 12, 9}) << DailyFrom({2026, 12, 15}, {2026, 12, 9});
  // Tuesday 15 December 2026. The 7 days back to Wednesday the 9th; the newest of the 5
  // weeks from Monday 14 December back: the 15th, Sunday the 13th, the 6th, 29 and 22
  // November; the newest of November (the 30th) and of October (the 31st).
  QTest::newRow("ten weeks of days")
      << DailyFrom({2026, 12, 15}, {2026, 10, 6})
      << (DailyFrom({2026, 12, 15}, {2026, 12, 9}) +
          QStringList{"2026-12-06 09:00", "2026-11-30 09:00", "2026-11-29 09:00",
                      "2026-11-22 09:00", "2026-10-31 09:00"});
  // Monday 23 November is the eighth day; its week's and its month's newest is the 27th.
  QTest::newRow("the days are those that have archives, however far apart")
      << QStringList{"2026-12-15 09:00", "2026-12-03 09:00", "2026-12-02 09:00", "2026-11-27 09:00",
                     "2026-11-26 09:00", "2026-11-25 09:00", "2026-11-24 09:00", "2026-11-23 09:00"}
      << QStringList{"2026-12-15 09:00", "2026-12-03 09:00", "2026-12-02 09:00", "2026-11-27 09:00",
                     "2026-11-26 09:00", "2026-11-25 09:00", "2026-11-24 09:00"};
  QTest::newRow("every archive of a kept day, the one made before a restore too")
      << QStringList{"2026-12-15 21:00", "2026-12-15 20:59", "2026-12-15 09:00", "2026-12-14 09:00"}
      << QStringList{"2026-12-15 21:00", "2026-12-15 20:59", "2026-12-15 09:00",
                     "2026-12-14 09:00"};
  // Two archives a day for 8 days: the 8th day (the 8th, a Tuesday) is past the days; its
  // week has the 9th, its month the 15th, so both of its archives go.
  QTest::newRow("two a day: the days' all, then none of an eighth day")
      << QStringList{"2026-12-15 21:00", "2026-12-15 09:00", "2026-12-14 21:00", "2026-12-14 09:00",
                     "2026-12-13 21:00", "2026-12-13 09:00", "2026-12-12 21:00", "2026-12-12 09:00",
                     "2026-12-11 21:00", "2026-12-11 09:00", "2026-12-10 21:00", "2026-12-10 09:00",
                     "2026-12-09 21:00", "2026-12-09 09:00", "2026-12-08 21:00", "2026-12-08 09:00"}
      << QStringList{"2026-12-15 21:00", "2026-12-15 09:00", "2026-12-14 21:00", "2026-12-14 09:00",
                     "2026-12-13 21:00", "2026-12-13 09:00", "2026-12-12 21:00", "2026-12-12 09:00",
                     "2026-12-11 21:00", "2026-12-11 09:00", "2026-12-10 21:00", "2026-12-10 09:00",
                     "2026-12-09 21:00", "2026-12-09 09:00"};
  // A year and a half of the first of each month: 7 days, then the months (the weeks are
  // those months' too) up to 12, back to January 2026.
  QStringList months;
  for (QDate month(2026, 12, 1); month >= QDate(2025, 7, 1); month = month.addMonths(-1))
    months.append(month.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:00"));
  QTest::newRow("monthly archives: twelve months") << months << months.first(12);
}

void BackupRotationTest::keeps() {
  QFETCH(QStringList, archives);
  QFETCH(QStringList, kept);
  const std::vector<bool> keeps = KeptByRotation(Times(archives));
  QStringList survivors;
  for (qsizetype i = 0; i < archives.size(); ++i)
    if (keeps[size_t(i)]) survivors.append(archives[i]);
  QCOMPARE(survivors, kept);
}

// Archives of 6 to 15 December and other files: the 7th and 8th go (past the 7 days; their
// week's newest is the 13th, their month's the 15th), nothing else.
void BackupRotationTest::rotationRemovesOnlyArchivesNotKept() {
  const QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const auto name = [](int day) {
    return QStringLiteral("kazenoki-2026-12-%1-090000.zip").arg(day, 2, 10, QChar(u'0'));
  };
  for (int day = 6; day <= 15; ++day) WriteWholeFile(folder + name(day), "z");
  for (const char* other :
       {"kazenoki-2020-01-01.zip", "notes.txt", "kazenoki-2020-01-01-090000.zip.abcdef"})
    WriteWholeFile(folder + QString::fromLatin1(other), "o");
  RotateBackups(folder);
  QStringList expected{"kazenoki-2020-01-01-090000.zip.abcdef", "kazenoki-2020-01-01.zip"};
  for (int day : {6, 9, 10, 11, 12, 13, 14, 15}) expected.append(name(day));
  expected.append("notes.txt");
  expected.sort();
  QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
}

QTEST_GUILESS_MAIN(BackupRotationTest)
#include "test_backup_rotation.moc"
