#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/data_folder_lock.h"
#include "practice/day_file.h"
#include "practice/day_rescue.h"
#include "practice/file_error.h"
#include "practice/open_day.h"

namespace {

const QDate Today(2026, 12, 15);
const QDate Other(2026, 12, 10);
const QDateTime Now(QDate(2026, 12, 16), QTime(9, 30, 12));

// A day file with arrow 1 a hit and a one-line comment.
const QByteArray DayWithHit = "[Hit]\r\n0=1\r\n[Comment]\r\n稽古\r\n";
// Why a day file that is a folder can be neither read nor replaced.
const QString FolderInTheWay = QStringLiteral("同じ名前のフォルダがあります");

// The open day on a data folder of its own, started.
struct Started {
  Started() {
    day.Start();
    day.Open(Today);
  }
  QString file(const QString& name) const { return folder.path() + u'/' + name; }
  // The results of a day file as the grid shows them (・○×失), up to the last entered one;
  // "-" without a file.
  QString ResultsIn(const QString& name) const {
    if (!QFileInfo::exists(file(name))) return QStringLiteral("-");
    DayRecord record;
    ReadDayFile(ReadWholeFile(file(name)), record);
    QString symbols;
    for (const std::int32_t result : record.Hit) symbols += QStringLiteral("・○×失")[result];
    while (symbols.endsWith(u'・')) symbols.chop(1);
    return symbols;
  }

  QTemporaryDir folder;
  OpenDay day{folder.path() + u'/', Today};
};

QString MessageOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const FileError& error) {
    return error.message();
  }
  return {};
}

// Runs steps separated by blanks on the open day: "15" or "10" opens that day of December,
// "○2" enters a hit as arrow 2 and "・2" takes it back, "save" writes the day with the
// comment "書いた", "clear" clears it; "undone" says that every change of the arrows was
// undone, "comment" that the comment was edited and "comment-undone" that its edits were
// undone; "gap" is a click between the grid's squares.
void Run(OpenDay& day, const QString& steps) {
  for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
    if (step == QStringLiteral("save"))
      day.Save({QStringLiteral("書いた")});
    else if (step == QStringLiteral("clear"))
      day.Clear();
    else if (step == QStringLiteral("undone"))
      day.ArrowChangesUndone();
    else if (step == QStringLiteral("comment"))
      day.CommentEdited();
    else if (step == QStringLiteral("comment-undone"))
      day.CommentChangesUndone();
    else if (step == QStringLiteral("gap"))
      day.MarkModified();
    else if (step.startsWith(u'○'))
      day.SetResult(step.sliced(1).toInt() - 1, arHit);
    else if (step.startsWith(u'・'))
      day.SetResult(step.sliced(1).toInt() - 1, arNone);
    else
      day.Open(QDate(2026, 12, step.toInt()));
  }
}

}  // namespace

class OpenDayTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void startMakesAndLocksTheDataFolder();
  void dayCycle_data();
  void dayCycle();
  void onlyEditsMarkTheDay();
  void writtenDayIsRememberedAndToldToTheHistory();
  void failedWriteLeavesFileAndDayAsTheyWere();
  void unreadableDayKeepsThePreviousDayOpen();
  void eraseMovesTheFileToTheTrash();
  void eraseThatFailsChangesNothing();
  void dayThatCannotBeWrittenIsRescued();
  void unwrittenEntriesAreToldToTheHistory();
  void fileChangedElsewhere_data();
  void fileChangedElsewhere();
  void endingKeepsBothVersionsOfADisagreement();
  void changingDataFolderMovesTheLock();
  void conflictCopiesFollowTheFolder_data();
  void conflictCopiesFollowTheFolder();

 private:
  QTemporaryDir home;
};

void OpenDayTest::initTestCase() {
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/share"));
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
}

void OpenDayTest::startMakesAndLocksTheDataFolder() {
  QTemporaryDir folder;
  const QString data = folder.path() + QStringLiteral("/data/");
  OpenDay day(data, Today);
  QCOMPARE(day.date(), Today);
  QCOMPARE(day.dayFile(), data + "20261215.kyd");
  day.Start();
  QVERIFY(QFileInfo(data).isDir());
  OpenDay second(data, Today);
  QCOMPARE(MessageOf([&] { second.Start(); }), DataFolderInUseMessage(data));
  // Where the folder cannot be made: a file in its place.
  WriteWholeFile(folder.path() + "/file", "");
  OpenDay nowhere(folder.path() + "/file/data/", Today);
  QVERIFY(MessageOf([&] { nowhere.Start(); }).startsWith(QStringLiteral("フォルダ")));
}

void OpenDayTest::dayCycle_data() {
  QTest::addColumn<QString>("file");  // a day file there before, with a hit as arrow 1
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QDate>("date");
  QTest::addColumn<bool>("modified");
  QTest::addColumn<QString>("results");  // of the open day, as the grid shows them
  QTest::addColumn<bool>("onDisk");
  QTest::addColumn<QString>("dayFile");
  QTest::addColumn<QString>("written");  // the results in the 15th's file

  QTest::newRow("a day without a file, cleared")
      << ""
      << "" << Today << false << "" << false << "20261215.kyd"
      << "-";
  QTest::newRow("a day with a file, loaded")
      << "20261215.kyd"
      << "" << Today << false << "○" << true << "20261215.kyd"
      << "○";
  QTest::newRow("its file in capitals") << "20261215.KYD"
                                        << "" << Today << false << "○" << true << "20261215.KYD"
                                        << "-";
  QTest::newRow("an edit marks the day")
      << ""
      << "○2" << Today << true << "・○" << false << "20261215.kyd"
      << "-";
  QTest::newRow("written, it stays modified")
      << ""
      << "○2 save" << Today << true << "・○" << true << "20261215.kyd"
      << "・○";
  QTest::newRow("written over its file")
      << "20261215.kyd"
      << "○2 save" << Today << true << "○○" << true << "20261215.kyd"
      << "○○";
  QTest::newRow("written into its file in capitals")
      << "20261215.KYD"
      << "○3 save" << Today << true << "○・○" << true << "20261215.KYD"
      << "-";
  QTest::newRow("left unwritten, nothing is written")
      << ""
      << "○2 10" << Other << false << "" << false << "20261210.kyd"
      << "-";
  QTest::newRow("reopened as written")
      << ""
      << "○2 save 10 15" << Today << false << "・○" << true << "20261215.kyd"
      << "・○";
  QTest::newRow("the same day opened again, as its file holds it")
      << "20261215.kyd"
      << "○2 15" << Today << false << "○" << true << "20261215.kyd"
      << "○";
  QTest::newRow("cleared, the file stays the day's")
      << "20261215.kyd"
      << "○2 clear" << Today << false << "" << true << "20261215.kyd"
      << "○";

  // Changes undone.
  QTest::newRow("every change undone: not modified")
      << ""
      << "○2 ・2 undone" << Today << false << "" << false << "20261215.kyd"
      << "-";
  QTest::newRow("undone back to the written day")
      << ""
      << "○2 save ・2 ○2 undone" << Today << false << "・○" << true << "20261215.kyd"
      << "・○";
  QTest::newRow("the comment's edits undone")
      << "20261215.kyd"
      << "comment comment-undone" << Today << false << "○" << true << "20261215.kyd"
      << "○";
  QTest::newRow("the comment still edited")
      << ""
      << "comment ○2 ・2 undone" << Today << true << "" << false << "20261215.kyd"
      << "-";
  QTest::newRow("a click between squares cannot be undone")
      << ""
      << "gap ○2 ・2 undone" << Today << true << "" << false << "20261215.kyd"
      << "-";
  QTest::newRow("nothing was changed since the write")
      << ""
      << "○2 save undone" << Today << true << "・○" << true << "20261215.kyd"
      << "・○";
}

void OpenDayTest::dayCycle() {
  QFETCH(QString, file);
  QFETCH(QString, steps);
  QFETCH(QDate, date);
  QFETCH(bool, modified);
  QFETCH(QString, results);
  QFETCH(bool, onDisk);
  QFETCH(QString, dayFile);
  QFETCH(QString, written);
  Started open;
  if (!file.isEmpty()) {
    WriteWholeFile(open.file(file), DayWithHit);
    open.day.Open(Today);
  }
  Run(open.day, steps);
  QCOMPARE(open.day.date(), date);
  QCOMPARE(open.day.record().CurrentDate, date);
  QCOMPARE(open.day.isModified(), modified);
  QCOMPARE(open.day.record().Hit, Results(results));
  QCOMPARE(open.day.onDisk().has_value(), onDisk);
  QCOMPARE(open.day.dayFile(), open.file(dayFile));
  QCOMPARE(open.ResultsIn("20261215.kyd"), written);
  if (onDisk) QCOMPARE(open.day.onDisk()->bytes, ReadWholeFile(open.day.dayFile()));
}

void OpenDayTest::onlyEditsMarkTheDay() {
  Started open;
  open.day.SetShown(0, true);
  QVERIFY(open.day.record().HittingShow[0]);
  QVERIFY(!open.day.isModified());  // showing or hiding a mark is no edit
  for (const auto& edit : std::initializer_list<std::function<void(OpenDay&)>>{
           [](OpenDay& day) { day.SetResult(0, arMiss); },
           [](OpenDay& day) {
             day.SetPosition(0, {10, 20, false});
           },
           [](OpenDay& day) { day.MarkModified(); }, [](OpenDay& day) { day.CommentEdited(); }}) {
    open.day.Clear();
    edit(open.day);
    QVERIFY(open.day.isModified());
  }
}

// What the file held is kept: the next write is compared with it.
void OpenDayTest::writtenDayIsRememberedAndToldToTheHistory() {
  Started open;
  open.day.history().Refresh();
  open.day.SetPosition(4, {100, 50, true});
  open.day.SetResult(4, arFault);
  open.day.Save({QStringLiteral("一行目"), QStringLiteral("二行目")});
  const DayOnDisk& onDisk = *open.day.onDisk();
  QCOMPARE(onDisk.bytes, ReadWholeFile(open.file("20261215.kyd")));
  QVERIFY(SameArrows(onDisk.record, open.day.record()));
  QCOMPARE(onDisk.record.CurrentDate, Today);
  QCOMPARE(onDisk.comment, (QStringList{"一行目", "二行目"}));
  const RecordedDay* told = open.day.history().Day(Today);
  QVERIFY(told != nullptr);
  QCOMPARE(told->record().Hit[4], int(arFault));
  QCOMPARE(told->comment(), onDisk.comment);
}

void OpenDayTest::failedWriteLeavesFileAndDayAsTheyWere() {
  Started open;
  WriteWholeFile(open.file("20261215.kyd"), DayWithHit);
  open.day.Open(Today);
  open.day.SetResult(1, arHit);
  // A character that the file's code page lacks.
  QVERIFY(MessageOf([&] {
            open.day.Save({QStringLiteral("€")});
          }).startsWith(CannotCreateMessage(open.file("20261215.kyd"))));
  QCOMPARE(ReadWholeFile(open.file("20261215.kyd")), DayWithHit);
  QVERIFY(open.day.isModified());
  QCOMPARE(open.day.onDisk()->bytes, DayWithHit);
  // A folder in place of the file: it cannot be read first.
  QFile::remove(open.file("20261215.kyd"));
  QDir().mkdir(open.file("20261215.kyd"));
  QCOMPARE(MessageOf([&] { open.day.Save({}); }),
           CannotOpenMessage(open.file("20261215.kyd"), FolderInTheWay));
  QCOMPARE(open.day.record().Hit, Results("○○"));
}

void OpenDayTest::unreadableDayKeepsThePreviousDayOpen() {
  Started open;
  open.day.SetResult(0, arMiss);
  QDir().mkdir(open.file("20261210.kyd"));
  QCOMPARE(MessageOf([&] { open.day.Open(Other); }),
           CannotOpenMessage(open.file("20261210.kyd"), FolderInTheWay));
  QCOMPARE(open.day.date(), Today);
  QCOMPARE(open.day.dayFile(), open.file("20261215.kyd"));
  QVERIFY(open.day.isModified());
  QCOMPARE(open.day.record().Hit, Results("×"));
}

void OpenDayTest::eraseMovesTheFileToTheTrash() {
  Started open;
  WriteWholeFile(open.file("20261215.kyd"), DayWithHit);
  open.day.Open(Today);
  open.day.history().Refresh();
  open.day.SetResult(1, arMiss);
  open.day.Erase();
  QVERIFY(!QFileInfo::exists(open.file("20261215.kyd")));
  QCOMPARE(ReadWholeFile(home.path() + "/share/Trash/files/20261215.kyd"), DayWithHit);
  QCOMPARE(open.day.record().Hit, Results(""));
  QVERIFY(!open.day.isModified());
  QVERIFY(!open.day.onDisk());
  QVERIFY(open.day.history().Day(Today) == nullptr);
  QCOMPARE(open.day.date(), Today);
}

void OpenDayTest::eraseThatFailsChangesNothing() {
  Started open;
  WriteWholeFile(open.file("20261215.kyd"), DayWithHit);
  open.day.Open(Today);
  // A folder with something in it cannot be removed as a file.
  QFile::remove(open.file("20261215.kyd"));
  QDir().mkpath(open.file("20261215.kyd/x"));
  QCOMPARE(MessageOf([&] { open.day.Erase(); }),
           QStringLiteral("ファイル %1 を削除できません").arg(open.file("20261215.kyd")));
  QCOMPARE(open.day.record().Hit, Results("○"));
  QVERIFY(open.day.onDisk());
}

void OpenDayTest::dayThatCannotBeWrittenIsRescued() {
  Started open;
  QStringList told;
  const auto tell = [&told](const QString& message) { told.append(message); };
  QVERIFY(open.day.SaveOrRescue({}, Now, tell));  // nothing to write
  QVERIFY(told.isEmpty());

  open.day.SetResult(0, arHit);
  QDir().mkdir(open.file("20261215.kyd"));
  QVERIFY(open.day.SaveOrRescue({QStringLiteral("救出")}, Now, tell));
  const QString rescued = RescueFolder() + "20261215-rescued-20261216-093012.kyd";
  QCOMPARE(told, (QStringList{CannotOpenMessage(open.file("20261215.kyd"), FolderInTheWay),
                              QStringLiteral("この日の記録は %1 に保存しました").arg(rescued)}));
  DayRecord record;
  QCOMPARE(ReadDayFile(ReadWholeFile(rescued), record), QStringList{"救出"});
  QCOMPARE(record.Hit, Results("○"));

  // Not even the rescue file: a file in place of the state folder, which the runtime and
  // temporary folders are below too.
  told.clear();
  QDir(RescueFolder()).removeRecursively();
  const QString inTheWay = RescueFolder().chopped(1);
  WriteWholeFile(inTheWay, "");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(inTheWay));
  qputenv("TMPDIR", QFile::encodeName(inTheWay));
  QVERIFY(!open.day.SaveOrRescue({}, Now, tell));
  qunsetenv("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  QCOMPARE(told.size(), 2);
  QFile::remove(inTheWay);
}

void OpenDayTest::unwrittenEntriesAreToldToTheHistory() {
  Started open;
  open.day.history().Refresh();
  open.day.TellHistory({QStringLiteral("未入力")});
  QVERIFY(open.day.history().Day(Today) == nullptr);  // an unmodified day is its file's
  open.day.SetResult(0, arHit);
  open.day.TellHistory({QStringLiteral("書きかけ")});
  const RecordedDay* told = open.day.history().Day(Today);
  QVERIFY(told != nullptr);
  QCOMPARE(told->record().Hit, Results("○"));
  QCOMPARE(told->comment(), QStringList{"書きかけ"});
  QVERIFY(!QFileInfo::exists(open.file("20261215.kyd")));
  // Every change undone: the day is what its file holds, and it has none.
  open.day.SetResult(0, arNone);
  open.day.ArrowChangesUndone();
  QVERIFY(open.day.history().Day(Today) == nullptr);
}

// The 15th's file as another program leaves it: the results of a day file, or "erased".
void ChangeElsewhere(const Started& open, const QString& file) {
  if (file == QStringLiteral("erased"))
    QFile::remove(open.file("20261215.kyd"));
  else
    WriteWholeFile(open.file("20261215.kyd"),
                   HandMadeDay(file).Comment({QStringLiteral("道場")}).File());
}

void OpenDayTest::fileChangedElsewhere_data() {
  QTest::addColumn<QString>("before");  // the 15th's results as read, "-" without a file
  QTest::addColumn<QString>("steps");   // the window's edits (Run)
  QTest::addColumn<QString>("after");   // what another program left (ChangeElsewhere)
  QTest::addColumn<bool>("changed");
  QTest::addColumn<QString>("results");  // the open day's, the change taken
  QTest::addColumn<bool>("modified");
  QTest::addColumn<QList<int>>("disagreements");  // arrow numbers
  QTest::addColumn<bool>("onDisk");

  QTest::newRow("nobody else wrote") << "○"
                                     << "○2"
                                     << "" << false << "○○" << true << QList<int>{} << true;
  QTest::newRow("only the file changed") << "○"
                                         << ""
                                         << "○×" << true << "○×" << false << QList<int>{} << true;
  QTest::newRow("a file where the day had none")
      << "-"
      << ""
      << "×" << true << "×" << false << QList<int>{} << true;
  QTest::newRow("both changed other arrows")
      << "○"
      << "○3"
      << "○×" << true << "○×○" << true << QList<int>{} << true;
  QTest::newRow("both changed one arrow") << "○"
                                          << "○2"
                                          << "○×" << true << "○×" << true << QList<int>{2} << true;
  QTest::newRow("erased, no change in the window")
      << "○"
      << ""
      << "erased" << true << "" << false << QList<int>{} << false;
  QTest::newRow("erased, the window's change kept")
      << "○"
      << "○2"
      << "erased" << true << "○○" << true << QList<int>{} << false;
}

void OpenDayTest::fileChangedElsewhere() {
  QFETCH(QString, before);
  QFETCH(QString, steps);
  QFETCH(QString, after);
  QFETCH(bool, changed);
  QFETCH(QString, results);
  QFETCH(bool, modified);
  QFETCH(QList<int>, disagreements);
  QFETCH(bool, onDisk);
  Started open;
  if (before != QStringLiteral("-")) {
    WriteWholeFile(open.file("20261215.kyd"), HandMadeDay(before).File());
    open.day.Open(Today);
  }
  open.day.history().Refresh();
  Run(open.day, steps);
  if (!after.isEmpty()) ChangeElsewhere(open, after);

  std::optional<DayFileChange> change = open.day.ReadFileChange({QStringLiteral("窓")});
  QCOMPARE(change.has_value(), changed);
  if (!change) return;
  QList<int> numbers;
  for (const int arrow : change->merge.disagreements) numbers.append(arrow + 1);
  QCOMPARE(numbers, disagreements);
  const QStringList comment = open.day.TakeFileChange(std::move(*change));
  QCOMPARE(open.day.record().Hit, Results(results));
  QCOMPARE(open.day.record().CurrentDate, Today);
  QCOMPARE(open.day.isModified(), modified);
  QCOMPARE(open.day.onDisk().has_value(), onDisk);
  // Nothing was written, and the next look finds the file as the day now knows it.
  QVERIFY(!open.day.ReadFileChange(comment));
  const RecordedDay* told = open.day.history().Day(Today);
  QCOMPARE(told != nullptr, onDisk || modified);
  if (told) QCOMPARE(told->record().Hit, Results(results));
}

// Ended by a signal, nobody can pick: the file keeps its version, the window's is rescued.
void OpenDayTest::endingKeepsBothVersionsOfADisagreement() {
  Started open;
  WriteWholeFile(open.file("20261215.kyd"), HandMadeDay("○").File());
  open.day.Open(Today);
  Run(open.day, "○2");
  ChangeElsewhere(open, "○×");
  const QByteArray theirs = ReadWholeFile(open.file("20261215.kyd"));
  QStringList told;
  QVERIFY(open.day.SaveOrRescue({QStringLiteral("窓")}, Now,
                                [&told](const QString& message) { told.append(message); }));
  QCOMPARE(ReadWholeFile(open.file("20261215.kyd")), theirs);
  const QString rescued = RescueFolder() + "20261215-rescued-20261216-093012.kyd";
  QCOMPARE(told.last(), QStringLiteral("この日の記録は %1 に保存しました").arg(rescued));
  DayRecord record;
  QCOMPARE(ReadDayFile(ReadWholeFile(rescued), record), QStringList{QStringLiteral("窓")});
  QCOMPARE(record.Hit, Results("○○"));

  // Without a disagreement both sides' arrows are written.
  Started other;
  WriteWholeFile(other.file("20261215.kyd"), HandMadeDay("○").File());
  other.day.Open(Today);
  Run(other.day, "○3");
  ChangeElsewhere(other, "○×");
  QVERIFY(other.day.SaveOrRescue({}, Now, [](const QString&) {}));
  QCOMPARE(other.ResultsIn("20261215.kyd"), QStringLiteral("○×○"));
}

void OpenDayTest::changingDataFolderMovesTheLock() {
  QTemporaryDir member;  // outlives the day's lock in it
  Started open;
  const QString memberFolder = member.path() + u'/';
  WriteWholeFile(memberFolder + "20261215.kyd", DayWithHit);
  open.day.history().Refresh();

  // Held by another copy: nothing changes.
  {
    OpenDay other(memberFolder, Today);
    other.Start();
    QCOMPARE(MessageOf([&] { open.day.ChangeDataFolder(memberFolder); }),
             DataFolderInUseMessage(memberFolder));
    QCOMPARE(open.day.dataFolder(), open.folder.path() + u'/');
  }

  open.day.ChangeDataFolder(memberFolder);
  QCOMPARE(open.day.dataFolder(), memberFolder);
  QCOMPARE(open.day.dayFile(), memberFolder + "20261215.kyd");
  QVERIFY(!open.day.isModified());
  QVERIFY(!open.day.history().isFilled());
  open.day.Open(Today);
  QCOMPARE(open.day.record().Hit, Results("○"));
  // The first folder is free again, the member's taken.
  OpenDay first(open.folder.path() + u'/', Today);
  first.Start();
  OpenDay second(memberFolder, Today);
  QCOMPARE(MessageOf([&] { second.Start(); }), DataFolderInUseMessage(memberFolder));
  // A folder that is not there.
  QVERIFY(MessageOf([&] {
            open.day.ChangeDataFolder(memberFolder + "gone/");
          }).startsWith(QStringLiteral("フォルダ")));
  QCOMPARE(open.day.dataFolder(), memberFolder);
}

void OpenDayTest::conflictCopiesFollowTheFolder_data() {
  QTest::addColumn<bool>("leftover");  // of a cut-off write, which the start removes
  QTest::newRow("nothing swept") << false;
  QTest::newRow("a leftover swept") << true;
}

// The start's listing of the folder tells its copies; a copy that comes or goes after it
// is seen all the same.
void OpenDayTest::conflictCopiesFollowTheFolder() {
  QFETCH(bool, leftover);
  QTemporaryDir folder;
  const QString data = folder.path() + u'/';
  const QString later = "20261215.sync-conflict-20261216-093012-ABCDEFG.kyd";
  const QString earlier = "20261210 (conflicted copy 2026-12-11 101010).kyd";
  WriteWholeFile(data + later, DayWithHit);
  if (leftover) WriteWholeFile(data + "20261215.kyd.~kazenoki-tmp-BPRmpJ", DayWithHit);
  Age(data);  // the folder's stamp is one to trust
  OpenDay day(data, Today);
  day.Start();
  QVERIFY(!QFileInfo::exists(data + "20261215.kyd.~kazenoki-tmp-BPRmpJ"));
  const auto names = [&day] {
    QStringList names;
    for (const ConflictCopy& copy : day.conflictCopies()) names.append(copy.name);
    return names;
  };
  QCOMPARE(names(), QStringList{later});
  WriteWholeFile(data + earlier, DayWithHit);
  QCOMPARE(names(), (QStringList{earlier, later}));
  QVERIFY(QFile::remove(data + later));
  QCOMPARE(names(), QStringList{earlier});
}

QTEST_GUILESS_MAIN(OpenDayTest)
#include "test_open_day.moc"
