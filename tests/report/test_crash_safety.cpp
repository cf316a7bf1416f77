// A writer process rewrites day files and the settings file in a loop, each file
// alternating between two complete contents, and is killed at random moments. Every file
// must then hold one of its two contents, whole. KAZENOKI_CRASH_KILLS sets the number of
// kills (bench/crash_soak runs a thousand and more).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "practice/day_file.h"
#include "practice/day_save.h"
#include "practice/file_io.h"
#include "practice/save_leftovers.h"
#include "report/ini_file.h"

namespace {

// A file the writer keeps rewriting, and the two contents it alternates between.
struct Target {
  QString path;
  std::array<QByteArray, 2> contents;
  std::function<void(int which)> write;
};

// A day file written by the main window's save: the file on disk is read, the day composed
// over it, and the result written.
Target DayTarget(const QString& path, const std::array<DayRecord, 2>& records,
                 const std::array<QStringList, 2>& comments) {
  Target target{
      path,
      {ComposeDayFile({}, records[0], comments[0]), ComposeDayFile({}, records[1], comments[1])},
      {}};
  target.write = [=](int which) { SaveDayFile(path, records[which], comments[which]); };
  return target;
}

// The settings file with all six keys ticked, or all unticked.
Target SettingsTarget(const QString& path) {
  std::array<QList<IniEntry>, 2> entries;
  for (const char* key : {"Information", "Result", "Position", "Comment", "Number", "Point"}) {
    entries[0].append({QStringLiteral("Print"), QString::fromLatin1(key), QStringLiteral("1")});
    entries[1].append({QStringLiteral("Print"), QString::fromLatin1(key), QStringLiteral("0")});
  }
  Target target{path, {WithIniEntries({}, entries[0]), WithIniEntries({}, entries[1])}, {}};
  target.write = [=](int which) { IniFile(path).Write(entries[which]); };
  return target;
}

DayRecord Record(int seed) {
  DayRecord record;
  for (int i = 0; i < ArrowCount; ++i) {
    record.Hit[i] = (i + seed) % 4;
    record.HittingX[i] = (i * 7 + seed) % 329;
    record.HittingY[i] = (i * 13 + seed) % 329;
    record.HittingShow[i] = (i + seed) % 3 == 0;
  }
  return record;
}

// A long comment and a short one, so that a cut-off file cannot pass for either.
std::array<QStringList, 2> Comments(int day) {
  QStringList longComment;
  for (int line = 0; line < 2000; ++line)
    longComment.append(QStringLiteral("%1日目 %2行目：弓を引く。的中を狙う。").arg(day).arg(line));
  return {longComment, {QStringLiteral("短い"), QString()}};
}

QList<Target> Targets(const QString& folder) {
  QList<Target> targets;
  for (int day = 1; day <= 3; ++day)
    targets.append(DayTarget(folder + QStringLiteral("202612%1.kyd").arg(day, 2, 10, QChar(u'0')),
                             {Record(day), Record(day + 1)}, Comments(day)));
  targets.append(SettingsTarget(folder + QStringLiteral("Setting.ini")));
  return targets;
}

// The writer: rewrites every target in turn, forever, and reports each completed write
// with one byte on done.
[[noreturn]] void RunWriter(const QList<Target>& targets, int done) {
  try {
    for (int round = 1;; ++round) {
      for (const Target& target : targets) {
        target.write(round % 2);
        if (::write(done, "w", 1) != 1) ::_exit(3);
      }
    }
  } catch (...) {
    ::_exit(2);
  }
}

qsizetype DrainPipe(int fd) {
  qsizetype count = 0;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) count += n;
  return count;
}

int KillCount() {
  bool ok = false;
  const int kills = qEnvironmentVariableIntValue("KAZENOKI_CRASH_KILLS", &ok);
  return ok && kills > 0 ? kills : 40;
}

}  // namespace

class CrashSafetyTest : public QObject {
  Q_OBJECT
 private slots:
  void killedWriterLeavesEveryFileWhole();
};

void CrashSafetyTest::killedWriterLeavesEveryFileWhole() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QTemporaryDir userData;  // its trash takes what the sweep clears of day files
  qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
  const QList<Target> targets = Targets(folder);
  QStringList targetNames;
  for (const Target& target : targets) {
    target.write(0);
    QCOMPARE(ReadFileBytes(target.path), target.contents[0]);
    targetNames.append(QFileInfo(target.path).fileName());
  }
  targetNames.sort();

  const int kills = KillCount();
  QRandomGenerator random(20261215);
  qsizetype writes = 0;
  int killsAfterAWrite = 0;
  int damaged = 0;
  int leftovers = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int done[2];
    QVERIFY(::pipe2(done, O_NONBLOCK) == 0);
    const pid_t writer = ::fork();
    QVERIFY(writer >= 0);
    if (writer == 0) RunWriter(targets, done[1]);
    ::close(done[1]);
    ::usleep(random.bounded(1000, 60000));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    QVERIFY2(WIFSIGNALED(status), "the writer stopped by itself: a write failed");
    const qsizetype written = DrainPipe(done[0]);
    ::close(done[0]);
    writes += written;
    killsAfterAWrite += written > 0;

    for (const Target& target : targets) {
      const QByteArray bytes = ReadFileBytes(target.path);
      if (bytes != target.contents[0] && bytes != target.contents[1]) {
        ++damaged;
        qWarning("damaged after kill %d: %s (%lld bytes)", kill, qPrintable(target.path),
                 qlonglong(bytes.size()));
      }
    }
    // A kill during a write leaves its temporary file beside the target, which is whole:
    // the start-up's sweep clears it.
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    leftovers += int(entries.size() - targetNames.size());
    for (const QString& entry : entries)
      if (!targetNames.contains(entry)) qInfo("left by a cut-off write: %s", qPrintable(entry));
    RemoveSaveLeftovers(folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files), targetNames);
  }
  qInfo(
      "kills: %d, after at least one write: %d, writes completed: %lld, files checked: %lld, "
      "damaged: %d, temporary files left by cut-off writes: %d",
      kills, killsAfterAWrite, qlonglong(writes), qlonglong(kills) * targets.size(), damaged,
      leftovers);
  QCOMPARE(damaged, 0);
  QVERIFY(writes > 0);
}

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "test_crash_safety.moc"
