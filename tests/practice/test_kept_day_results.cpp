#include <fcntl.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/day_results.h"
#include "practice/kept_day_results.h"

namespace {

const QDate First(2026, 12, 1);
const QDate Last(2026, 12, 31);

// What a read gives, as text to compare: each day's figures, file and stamp.
QStringList Text(const std::vector<DayResults>& days) {
  QStringList text;
  for (const DayResults& day : days)
    text.append(QStringLiteral("%1 %2/%3/%4%5 %6 %7 %8")
                    .arg(day.date.toString(Qt::ISODate))
                    .arg(day.results.arrows)
                    .arg(day.results.hits)
                    .arg(day.results.faults)
                    .arg(day.commented ? " commented" : "")
                    .arg(QFileInfo(day.path).fileName())
                    .arg(day.stamp.size)
                    .arg(day.stamp.modified));
  return text;
}

// Replaces a file's bytes by others of the same size, keeping its modification time.
void RewriteKeepingStamp(const QString& path, const QByteArray& bytes) {
  struct stat before {};
  QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
  QCOMPARE(qint64(bytes.size()), qint64(before.st_size));
  WriteWholeFile(path, bytes);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Spoils the kept file of a record, given the kept file of another.
using Spoil = std::function<void(const QString& kept, const QString& otherKept)>;

// Three days of a record whose files and folder were last written an hour ago.
struct Record {
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';

  Record() {
    Write("20261203.kyd", HandMadeDay("○○×").File());
    Write("20261210.kyd", HandMadeDay("○×××").Comment({"離れ"}).File());
    Write("20261211.KYD", HandMadeDay("×").File());
    Settle();
  }
  void Write(const QString& name, const QByteArray& bytes) {
    WriteWholeFile(folder + name, bytes);
    Age(folder + name);
  }
  // The folder as last written a little more than an hour ago: a time of its own each time,
  // as a change moves it on.
  void Settle() {
    settled_ -= 1'000'000'000;
    Age(folder, settled_);
  }

 private:
  qint64 settled_ = (QDateTime::currentSecsSinceEpoch() - 3600) * 1'000'000'000;
};

}  // namespace

class KeptDayResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void readsWhatTheFilesHold_data();
  void readsWhatTheFilesHold();
  void aFileThatKeptItsStampIsNotReadAgain();
  void aFileKeptAMomentAfterItsChangeIsReadAgain();
  void keptFileUnusableOrOfAnotherFolder_data();
  void keptFileUnusableOrOfAnotherFolder();

 private:
  QTemporaryDir cache_;
};

void KeptDayResultsTest::initTestCase() {
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
}

void KeptDayResultsTest::readsWhatTheFilesHold_data() {
  QTest::addColumn<std::function<void(Record&)>>("change");
  QTest::newRow("nothing changed") << std::function<void(Record&)>([](Record&) {});
  QTest::newRow("a file written again") << std::function<void(Record&)>([](Record& record) {
    WriteWholeFile(record.folder + "20261203.kyd", HandMadeDay("○○○○").File());
  });
  QTest::newRow("a file written an hour ago") << std::function<void(Record&)>([](Record& record) {
    record.Write("20261203.kyd", HandMadeDay("失失").Comment({"雨"}).File());
  });
  QTest::newRow("a day's file added") << std::function<void(Record&)>([](Record& record) {
    record.Write("20261224.kyd", HandMadeDay("○").File());
    record.Settle();
  });
  QTest::newRow("a day's file removed") << std::function<void(Record&)>([](Record& record) {
    QFile::remove(record.folder + "20261210.kyd");
    record.Settle();
  });
  QTest::newRow("renamed in capitals") << std::function<void(Record&)>([](Record& record) {
    QFile::rename(record.folder + "20261210.kyd", record.folder + "20261210.KYD");
    record.Settle();
  });
  // The day's own name comes first, as when the day is opened.
  QTest::newRow("its own name beside capitals") << std::function<void(Record&)>([](Record& record) {
    record.Write("20261211.kyd", HandMadeDay("○○").File());
    record.Settle();
  });
  QTest::newRow("the folder made unreadable as a file")
      << std::function<void(Record&)>([](Record& record) {
           QDir(record.folder).removeRecursively();
           WriteWholeFile(record.dir.path(), "no folder");
         });
}

// After a first read has kept the record's results, a second one gives what reading every
// file gives, whatever changed between them.
void KeptDayResultsTest::readsWhatTheFilesHold() {
  QFETCH(std::function<void(Record&)>, change);
  Record record;
  const QStringList first = Text(KeptDayResults(record.folder).Read(First, Last));
  QCOMPARE(first, Text(ReadDayResults(record.folder, First, Last)));
  QCOMPARE(first.size(), 3);
  QVERIFY(QFileInfo::exists(KeptDayResults::KeptPath(record.folder)));
  change(record);
  QCOMPARE(Text(KeptDayResults(record.folder).Read(First, Last)),
           Text(ReadDayResults(record.folder, First, Last)));
  // And a third, from what the second kept.
  QCOMPARE(Text(KeptDayResults(record.folder).Read(First, Last)),
           Text(ReadDayResults(record.folder, First, Last)));
}

// What the kept file spares: a file of the same size and time, written by something that set
// its time back, still counts as it was.
void KeptDayResultsTest::aFileThatKeptItsStampIsNotReadAgain() {
  Record record;
  KeptDayResults(record.folder).Read(First, Last);
  RewriteKeepingStamp(record.folder + "20261203.kyd", HandMadeDay("××○").File());
  const QStringList kept = Text(KeptDayResults(record.folder).Read(First, Last));
  QVERIFY2(kept.first().contains(" 3/2/0 "), qPrintable(kept.first()));
  QVERIFY(Text(ReadDayResults(record.folder, First, Last)).first().contains(" 3/1/0 "));
}

// A stamp taken in the same tick of the clock as a write may be that of an earlier write.
void KeptDayResultsTest::aFileKeptAMomentAfterItsChangeIsReadAgain() {
  Record record;
  WriteWholeFile(record.folder + "20261203.kyd", HandMadeDay("○○○").File());
  KeptDayResults(record.folder).Read(First, Last);
  RewriteKeepingStamp(record.folder + "20261203.kyd", HandMadeDay("×××").File());
  QCOMPARE(Text(KeptDayResults(record.folder).Read(First, Last)),
           Text(ReadDayResults(record.folder, First, Last)));
  QVERIFY(Text(ReadDayResults(record.folder, First, Last)).first().contains(" 3/0/0 "));
}

void KeptDayResultsTest::keptFileUnusableOrOfAnotherFolder_data() {
  QTest::addColumn<Spoil>("spoil");
  QTest::newRow("cut short") << Spoil([](const QString& kept, const QString&) {
    const QByteArray bytes = ReadWholeFile(kept);
    WriteWholeFile(kept, bytes.first(bytes.size() - 6));
  });
  QTest::newRow("garbage") << Spoil(
      [](const QString& kept, const QString&) { WriteWholeFile(kept, "\x01\x02 not kept\n"); });
  QTest::newRow("another folder's") << Spoil([](const QString& kept, const QString& otherKept) {
    WriteWholeFile(kept, ReadWholeFile(otherKept));
  });
  QTest::newRow("a folder in its place") << Spoil([](const QString& kept, const QString&) {
    QFile::remove(kept);
    QDir().mkpath(kept);
  });
}

void KeptDayResultsTest::keptFileUnusableOrOfAnotherFolder() {
  QFETCH(Spoil, spoil);
  Record record;
  Record other;
  other.Write("20261203.kyd", HandMadeDay("失").File());
  other.Settle();
  KeptDayResults(record.folder).Read(First, Last);
  KeptDayResults(other.folder).Read(First, Last);
  const QString kept = KeptDayResults::KeptPath(record.folder);
  spoil(kept, KeptDayResults::KeptPath(other.folder));
  QCOMPARE(Text(KeptDayResults(record.folder).Read(First, Last)),
           Text(ReadDayResults(record.folder, First, Last)));
  if (QFileInfo(kept).isFile()) QVERIFY(ReadWholeFile(kept).endsWith("end\n"));  // kept whole again
  QDir(kept).removeRecursively();
}

QTEST_GUILESS_MAIN(KeptDayResultsTest)
#include "test_kept_day_results.moc"
