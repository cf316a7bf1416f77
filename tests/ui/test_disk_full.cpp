// A full disk while a day is written: files may grow only to a limit (RLIMIT_FSIZE in a
// child process, SIGXFSZ ignored), as on a disk that fills up during the write.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <csignal>
#include <functional>

#include "common/file_size_limit.h"
#include "common/ui/window_fixture.h"
#include "practice/day_file.h"

namespace {

const QDate Today(2026, 12, 15);
const QDate Other(2026, 12, 10);

// Runs steps in a child process that ignores SIGXFSZ, and returns the lines it reported.
// The child shares the window as it was at the fork; its QTemporaryDir is left to the parent.
QStringList InChild(const std::function<QStringList()>& steps) {
  int report[2];
  if (::pipe(report) != 0) qFatal("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray lines = steps().join(u'\n').toUtf8();
    const bool sent = ::write(report[1], lines.constData(), size_t(lines.size())) == lines.size();
    ::_exit(sent ? 0 : 1);
  }
  ::close(report[1]);
  QByteArray lines;
  char buffer[4096];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) lines.append(buffer, n);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {QStringLiteral("child failed")};
  return QString::fromUtf8(lines).split(u'\n');
}

// What the user and the disk show after an attempt to leave the day.
QStringList State(const WindowFixture& fixture, const QByteArray& before) {
  const QByteArray now = fixture.readDay(Today);
  return {
      QStringLiteral("errors: ") + fixture.desktop.errors.join(u'|'),
      QStringLiteral("open: ") + fixture.form->openDay().record().CurrentDate.toString(Qt::ISODate),
      QStringLiteral("modified: %1").arg(fixture.form->openDay().record().DayModified),
      QStringLiteral("file: ") + (now == before                   ? QStringLiteral("as before")
                                  : now.contains("written today") ? QStringLiteral("new comment")
                                                                  : QStringLiteral("damaged")),
      QStringLiteral("folder: ") + QDir(fixture.dataFolder()).entryList(QDir::Files).join(u' ')};
}

}  // namespace

class DiskFullTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { PrepareGuiTestEnvironment(); }
  void fullDiskKeepsTheOldFileAndTheEdit();
};

void DiskFullTest::fullDiskKeepsTheOldFileAndTheEdit() {
  WindowFixture fixture(Today);
  DayRecord record;
  record.Hit[0] = arHit;
  const QByteArray before = ComposeDayFile({}, record, {QStringLiteral("前の記録")});
  fixture.writeDay(Today, before);
  QVERIFY(fixture.Start());
  const QString cannotCreate =
      QStringLiteral("ファイル %1 を作成できません（ファイルが大きすぎます）")
          .arg(fixture.dayPath(Today));

  const QStringList states = InChild([&] {
    QTest::keyClicks(fixture.form->TabSheet3->Memo, QStringLiteral("written today "));
    QStringList full;
    {
      const FileSizeLimit limit(rlim_t(before.size()));  // the new day is larger than the old one
      fixture.ClickDate(Other);
      full = State(fixture, before);
    }  // space was freed
    fixture.ClickDate(Other);
    return full + State(fixture, before);
  });
  QCOMPARE(states, (QStringList{
                       // The write failed: the error names the file, the old file is whole, no
                       // temporary file is left, and the day stays open and modified.
                       QStringLiteral("errors: ") + cannotCreate,
                       QStringLiteral("open: 2026-12-15"),
                       QStringLiteral("modified: 1"),
                       QStringLiteral("file: as before"),
                       QStringLiteral("folder: 20261215.kyd"),
                       // The next click writes the day and moves on.
                       QStringLiteral("errors: ") + cannotCreate,
                       QStringLiteral("open: 2026-12-10"),
                       QStringLiteral("modified: 0"),
                       QStringLiteral("file: new comment"),
                       QStringLiteral("folder: 20261215.kyd"),
                   }));
}

QTEST_MAIN(DiskFullTest)
#include "test_disk_full.moc"
