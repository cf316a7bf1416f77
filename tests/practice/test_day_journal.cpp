#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_file.h"
#include "practice/day_journal.h"
#include "practice/day_merge.h"
#include "practice/day_rescue.h"
#include "practice/file_error.h"
#include "practice/journal_restore.h"
#include "practice/open_day.h"

namespace {

const QDate Today(2026, 12, 15);
const QDate Other(2026, 12, 10);

// The open day of a data folder of its own, started on Today, with its journal, whose
// comment is whatever comment holds.
struct JournaledOpenDay {
  JournaledOpenDay() {
    day.Start();
    day.Open(Today);
  }
  QString dataFolder() const { return folder.path() + u'/'; }
  QString dayFile() const { return dataFolder() + "20261215.kyd"; }
  bool hasJournal() const { return QFileInfo::exists(DayJournalPath(dataFolder())); }
  // Enters a hit as the first arrow and waits for the journal.
  void EditAndWait() {
    day.SetResult(0, arHit);
    QTRY_VERIFY_WITH_TIMEOUT(hasJournal(), 2000);
  }

  QTemporaryDir folder;
  OpenDay day{dataFolder(), Today};
  QStringList comment{QStringLiteral("稽古")};
  DayJournal journal{day, [this] { return comment; }};
};

// A journal of the open day of folder as a crash would leave it: the day opened, edit()
// done, the journal written, and the program gone.
JournaledDay LeftJournal(const QString& folder, QDate date,
                         const std::function<void(OpenDay&)>& edit, const QStringList& comment) {
  OpenDay day(folder, date);
  day.Open(date);
  DayJournal journal(day, [comment] { return comment; });
  edit(day);
  if (!QTest::qWaitFor([&] { return QFileInfo::exists(DayJournalPath(folder)); }, 2000))
    qFatal("no journal");
  return ReadDayJournal(folder).value();
}

QString Results(const DayRecord& record) {
  QString symbols;
  for (const std::int32_t result : record.Hit) symbols += QStringLiteral("・○×失")[result];
  while (symbols.endsWith(u'・')) symbols.chop(1);
  return symbols;
}

}  // namespace

class DayJournalTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void editIsJournaledWithinTwoSeconds();
  void steadyEditsAreJournaledAsTheyCome();
  void journalIsReplacedWhole();
  void settledDayRemovesTheJournal_data();
  void settledDayRemovesTheJournal();
  void earlierRunsJournalIsLeftUntilThisOneIsWritten();
  void dataFoldersNeverShareAJournal();
  void unwritableJournalLeavesTheDayGoingOn();
  void restore_data();
  void restore();
  void restoreWithNobodyToPickTakesNothing();
  void restoreOfAnUnreadableDayChangesNothing();

 private:
  QTemporaryDir home;
};

void DayJournalTest::init() {
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
  QDir(home.path() + "/state").removeRecursively();
}

// The journal holds the day's entries, its comment and what its file held.
void DayJournalTest::editIsJournaledWithinTwoSeconds() {
  JournaledOpenDay open;
  WriteWholeFile(open.dayFile(), HandMadeDay("-×").Comment({"朝"}).File());
  open.day.Open(Today);
  QElapsedTimer sinceEdit;
  sinceEdit.start();
  open.day.SetResult(0, arHit);
  open.day.SetPosition(1, {164, 160, true});
  QTRY_VERIFY_WITH_TIMEOUT(open.hasJournal(), 2000);
  QCOMPARE_LT(sinceEdit.elapsed(), 2000);
  QVERIFY(QDir(RescueFolder()).exists());

  const JournaledDay journal = ReadDayJournal(open.dataFolder()).value();
  QCOMPARE(journal.record.CurrentDate, Today);
  QCOMPARE(Results(journal.record), QStringLiteral("○×"));
  QCOMPARE(ArrowPosition::Of(journal.record, 1), (ArrowPosition{164, 160, true}));
  QCOMPARE(journal.comment, QStringList{"稽古"});
  QCOMPARE(journal.base, std::optional(HandMadeDay("-×").Comment({"朝"}).File()));
  // Only the journal: no temporary file is left beside it.
  QCOMPARE(QDir(RescueFolder()).entryList(QDir::Files | QDir::Hidden),
           QStringList{QFileInfo(DayJournalPath(open.dataFolder())).fileName()});
}

// Edits that never pause still reach the journal within two seconds of the first one.
void DayJournalTest::steadyEditsAreJournaledAsTheyCome() {
  JournaledOpenDay open;
  QElapsedTimer sinceFirst;
  sinceFirst.start();
  for (int arrow = 0; !open.hasJournal(); ++arrow) {
    QVERIFY(sinceFirst.elapsed() < 2000);
    open.day.SetResult(arrow, arMiss);
    QTest::qWait(100);
  }
  QVERIFY(Results(ReadDayJournal(open.dataFolder())->record).startsWith(QStringLiteral("××")));
}

// A journal is never written in place: a link to the old one keeps the old bytes whole,
// and the new one is whole.
void DayJournalTest::journalIsReplacedWhole() {
  JournaledOpenDay open;
  open.EditAndWait();
  const QString path = DayJournalPath(open.dataFolder());
  const QByteArray before = ReadWholeFile(path);
  const QString link = RescueFolder() + "old";
  QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
  open.day.SetResult(1, arFault);
  QTRY_COMPARE_WITH_TIMEOUT(Results(ReadDayJournal(open.dataFolder())->record),
                            QStringLiteral("○失"), 2000);
  QCOMPARE(ReadWholeFile(link), before);
}

void DayJournalTest::settledDayRemovesTheJournal_data() {
  QTest::addColumn<std::function<void(OpenDay&)>>("settle");
  QTest::newRow("written") << std::function([](OpenDay& day) { day.Save({}); });
  QTest::newRow("given up") << std::function([](OpenDay& day) { day.Clear(); });
  QTest::newRow("erased") << std::function([](OpenDay& day) { day.Erase(); });
  QTest::newRow("another day opened") << std::function([](OpenDay& day) { day.Open(Other); });
  QTest::newRow("every change undone") << std::function([](OpenDay& day) {
    day.SetResult(0, arNone);
    day.SetResult(1, arNone);
    day.ArrowChangesUndone();
  });
  QTest::newRow("rescued") << std::function([](OpenDay& day) {
    QDir().mkpath(day.dayFile());  // a folder in the file's place
    QVERIFY(day.SaveOrRescue({}, QDateTime(Today, QTime(20, 0)), [](const QString&) {}));
    QDir().rmdir(day.dayFile());
  });
}

void DayJournalTest::settledDayRemovesTheJournal() {
  QFETCH(std::function<void(OpenDay&)>, settle);
  JournaledOpenDay open;
  open.EditAndWait();
  open.day.SetResult(1, arMiss);  // its write waits
  settle(open.day);
  QVERIFY(!open.hasJournal());
  // Nor does the write that was waiting come after.
  QTest::qWait(int(DayJournal::Delay.count()) + 200);
  QVERIFY(!open.hasJournal());
}

// The start-up opens a day before it can ask about the journal an earlier run left.
void DayJournalTest::earlierRunsJournalIsLeftUntilThisOneIsWritten() {
  const QTemporaryDir folder;
  const QString data = folder.path() + u'/';
  LeftJournal(data, Other, [](OpenDay& day) { day.SetResult(0, arHit); }, {"前回"});
  const QByteArray left = ReadWholeFile(DayJournalPath(data));

  OpenDay day(data, Today);
  DayJournal journal(day, [] { return QStringList(); });
  day.Start();
  day.Open(Today);
  day.Clear();
  QCOMPARE(ReadWholeFile(DayJournalPath(data)), left);
  day.SetResult(3, arMiss);
  QTRY_COMPARE_WITH_TIMEOUT(ReadDayJournal(data)->record.CurrentDate, Today, 2000);
}

void DayJournalTest::dataFoldersNeverShareAJournal() {
  const QTemporaryDir first;
  const QTemporaryDir second;
  const QString a = first.path() + u'/';
  const QString b = second.path() + u'/';
  QVERIFY(DayJournalPath(a) != DayJournalPath(b));
  QVERIFY(DayJournalPath(a).startsWith(RescueFolder() + "journal-"));
  // The same folder through a link is the same folder.
  QVERIFY(QFile::link(first.path(), second.path() + "/link"));
  QCOMPARE(DayJournalPath(b + "link/"), DayJournalPath(a));

  LeftJournal(a, Today, [](OpenDay& day) { day.SetResult(0, arHit); }, {});
  QVERIFY(ReadDayJournal(a));
  QVERIFY(!ReadDayJournal(b));
  // Another folder's journal under this one's name, or a damaged one, is none.
  QVERIFY(QFile::copy(DayJournalPath(a), DayJournalPath(b)));
  QVERIFY(!ReadDayJournal(b));
  WriteWholeFile(DayJournalPath(a), ReadWholeFile(DayJournalPath(a)).chopped(10));
  QVERIFY(!ReadDayJournal(a));
}

// A folder in the journal's place stands for a full or broken disk.
void DayJournalTest::unwritableJournalLeavesTheDayGoingOn() {
  JournaledOpenDay open;
  const QString path = DayJournalPath(open.dataFolder());
  QVERIFY(QDir().mkpath(path));
  open.day.SetResult(0, arHit);
  QTest::qWait(int(DayJournal::Delay.count()) + 300);
  QVERIFY(QFileInfo(path).isDir());
  QVERIFY(open.day.isModified());
  open.day.Save({});
  DayRecord written;
  ReadDayFile(ReadWholeFile(open.dayFile()), written);
  QCOMPARE(Results(written), QStringLiteral("○"));
}

// The journal of a day whose file held base when it was opened (- none): journaled as
// entered, the file as it is found at the restore. The restored day's results and comment,
// the journal's side picked where both changed an arrow.
void DayJournalTest::restore_data() {
  QTest::addColumn<QString>("base");
  QTest::addColumn<QString>("journaled");
  QTest::addColumn<QStringList>("journalComment");
  QTest::addColumn<QString>("fileNow");
  QTest::addColumn<QStringList>("fileComment");
  QTest::addColumn<QString>("results");
  QTest::addColumn<QStringList>("comment");
  const QStringList none;
  const QStringList morning{"朝"};
  const QStringList evening{"夕"};
  QTest::newRow("new day, still no file") << "-"
                                          << "○○×" << evening << "-" << none << "○○×" << evening;
  QTest::newRow("file as it was") << "○"
                                  << "○×" << evening << "○" << morning << "○×" << evening;
  QTest::newRow("file changed elsewhere: both sides' arrows")
      << "○"
      << "○×" << morning << "○・失" << morning << "○×失" << morning;
  QTest::newRow("same arrow changed on both: the side picked")
      << "○"
      << "×" << morning << "失" << morning << "×" << morning;
  QTest::newRow("arrow changed in the file only: the file's")
      << "○×"
      << "○×・○" << morning << "××" << morning << "××・○" << morning;
  QTest::newRow("comment changed elsewhere only")
      << "○"
      << "○○" << morning << "○" << evening << "○○" << evening;
  QTest::newRow("comment changed on both") << "○"
                                           << "○" << QStringList{"夜"} << "○" << evening << "○"
                                           << QStringList{"夕", CommentSeparator, "夜"};
  QTest::newRow("file made elsewhere meanwhile")
      << "-"
      << "・○" << evening << "○" << morning << "○○" << QStringList{"朝", CommentSeparator, "夕"};
  QTest::newRow("file erased elsewhere") << "○×"
                                         << "○××" << morning << "-" << none << "・・×" << none;
}

void DayJournalTest::restore() {
  QFETCH(QString, base);
  QFETCH(QString, journaled);
  QFETCH(QStringList, journalComment);
  QFETCH(QString, fileNow);
  QFETCH(QStringList, fileComment);
  QFETCH(QString, results);
  QFETCH(QStringList, comment);
  const QTemporaryDir folder;
  const QString data = folder.path() + u'/';
  const QString dayFile = data + "20261215.kyd";
  // The comment a base file holds: 朝.
  if (base != "-") WriteWholeFile(dayFile, HandMadeDay(base).Comment({"朝"}).File());
  const JournaledDay journal = LeftJournal(
      data, Today,
      [&](OpenDay& day) {
        const DayRecord entered = HandMadeDay(journaled).record();
        for (int arrow = 0; arrow < ArrowCount; ++arrow) day.SetResult(arrow, entered.Hit[arrow]);
      },
      journalComment);
  QFile::remove(dayFile);
  if (fileNow != "-") WriteWholeFile(dayFile, HandMadeDay(fileNow).Comment(fileComment).File());

  OpenDay day(data, Other);
  day.Open(Other);
  const PickJournalArrows keepJournals = [](const DayRecord&, const DayRecord&,
                                            const std::vector<int>& arrows) {
    return std::vector<bool>(arrows.size(), true);
  };
  QCOMPARE(RestoreDayJournal(day, journal, keepJournals), comment);
  QCOMPARE(day.date(), Today);
  QCOMPARE(Results(day.record()), results);
  QVERIFY(day.isModified());
}

// Where both changed an arrow and nobody picks a side, nothing of the journal is taken: the
// day is open as its file holds it.
void DayJournalTest::restoreWithNobodyToPickTakesNothing() {
  const QTemporaryDir folder;
  const QString data = folder.path() + u'/';
  const QString dayFile = data + "20261215.kyd";
  WriteWholeFile(dayFile, HandMadeDay("○○").File());
  const JournaledDay journal = LeftJournal(data, Today,
                                           [](OpenDay& day) {
                                             day.SetResult(0, arMiss);
                                             day.SetResult(2, arHit);
                                           },
                                           {"夜"});
  WriteWholeFile(dayFile, HandMadeDay("失○").File());
  OpenDay day(data, Other);
  day.Open(Other);
  QCOMPARE(RestoreDayJournal(day, journal, {}), std::nullopt);
  QCOMPARE(day.date(), Today);
  QCOMPARE(Results(day.record()), QStringLiteral("失○"));
  QVERIFY(!day.isModified());
}

void DayJournalTest::restoreOfAnUnreadableDayChangesNothing() {
  const QTemporaryDir folder;
  const QString data = folder.path() + u'/';
  const JournaledDay journal =
      LeftJournal(data, Today, [](OpenDay& day) { day.SetResult(0, arHit); }, {});
  QDir().mkpath(data + "20261215.kyd");
  OpenDay day(data, Other);
  day.Open(Other);
  QVERIFY_THROWS_EXCEPTION(FileError, RestoreDayJournal(day, journal, {}));
  QCOMPARE(day.date(), Other);
  QVERIFY(!day.isModified());
}

QTEST_GUILESS_MAIN(DayJournalTest)
#include "test_day_journal.moc"
