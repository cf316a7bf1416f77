/*
 * Checks an output file in its two manners of writing and in its refusals. A plain file keeps its
 * old content until the commit, while standard output and pipes receive the bytes as a stream. The
 * helpers catch that stream either by redirecting the process's own descriptor or from a second
 * thread at the other end of a pipe. The tests also compare the folder's entries, so a leftover or
 * an unexpected new entry shows.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <functional>
#include <thread>

#include "common/files.h"
#include "practice/file_error.h"
#include "practice/output_file.h"

namespace {

const QByteArray Table = "日付,コメント\r\n2026-12-15,稽古\r\n";

// What is written on standard output while work runs.
QByteArray StandardOutputOf(const std::function<void()>& work) {
  QTemporaryFile file;
  if (!file.open()) qFatal("no temporary file");
  const int saved = ::dup(STDOUT_FILENO);
  ::dup2(file.handle(), STDOUT_FILENO);
  work();
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  // The duplicated descriptor shares its offset with file, so after work it stands behind the last
  // byte written; without the rewind readAll would give nothing.
  file.seek(0);
  return file.readAll();
}

// What a reader of the pipe at path receives while work writes into it.
QByteArray ReadFromPipeWhile(const QString& path, const std::function<void()>& work) {
  QByteArray received;
  // Opening a pipe waits for the other end, so reader and writer need a thread each. readAll ends
  // when the writer closes; work must therefore open the pipe and close it before returning.
  std::thread reader([&] {
    QFile pipe(path);
    if (pipe.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) received = pipe.readAll();
  });
  work();
  reader.join();
  return received;
}

bool IsPipe(const QString& path) {
  struct stat info {};
  // lstat looks at the entry itself, so a link to a pipe does not pass for one.
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

class OutputFileTest : public QObject {
  Q_OBJECT
 private slots:
  void fileIsReplacedWhole();
  void standardOutputAndPipesAreStreamedInto_data();
  void standardOutputAndPipesAreStreamedInto();
  void refusedWithoutWriting_data();
  void refusedWithoutWriting();
};

void OutputFileTest::fileIsReplacedWhole() {
  QTemporaryDir dir;
  const QString path = dir.filePath("記録.csv");
  WriteWholeFile(path, "old");
  OutputFile file(path);
  QVERIFY(!file.isStream());
  file.Write(Table);
  QCOMPARE(ReadWholeFile(path), "old");
  file.Commit();
  QCOMPARE(ReadWholeFile(path), Table);
  QCOMPARE(EntriesBelow(dir.path()), QStringList{"記録.csv"});
}

void OutputFileTest::standardOutputAndPipesAreStreamedInto_data() {
  QTest::addColumn<QString>("path");  // PIPE: a pipe in the test's folder, LINK: a link to it
  QTest::newRow("-") << "-";
  QTest::newRow("/dev/stdout") << "/dev/stdout";
  QTest::newRow("a pipe") << "PIPE";
  QTest::newRow("a link to a pipe") << "LINK";
}

void OutputFileTest::standardOutputAndPipesAreStreamedInto() {
  QFETCH(QString, path);
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe");
  QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  QVERIFY(QFile::link(pipe, dir.filePath("link")));
  path.replace("PIPE", pipe).replace("LINK", dir.filePath("link"));

  const auto write = [&] {
    OutputFile file(path);
    QVERIFY(file.isStream());
    // The first ten bytes end after コ (6 for 日付, 1 for the comma, 3 for コ); the reader must get
    // both pieces joined in order.
    file.Write(Table.first(10));
    file.Write(Table.sliced(10));
    file.Commit();
  };
  const QByteArray received =
      path.startsWith(dir.path()) ? ReadFromPipeWhile(pipe, write) : StandardOutputOf(write);
  QCOMPARE(received, Table);
  // A commit that renamed a new file over the path would leave a regular file here.
  QVERIFY(IsPipe(pipe));
  QCOMPARE(EntriesBelow(dir.path()), (QStringList{"link", "pipe"}));
}

void OutputFileTest::refusedWithoutWriting_data() {
  QTest::addColumn<QString>("entry");  // in the test's folder: "link" leads to "day.kyd"
  QTest::addColumn<QString>("cause");
  QTest::newRow("a link to a file") << "link"
                                    << "シンボリックリンクです";
  // The target is missing, so a check that follows links would find no entry at all here.
  QTest::newRow("a link to nothing") << "nowhere"
                                     << "シンボリックリンクです";
  QTest::newRow("a folder") << "folder"
                            << "同じ名前のフォルダがあります";
}

// What the link leads to is untouched, and nothing is left beside it.
void OutputFileTest::refusedWithoutWriting() {
  QFETCH(QString, entry);
  QFETCH(QString, cause);
  QTemporaryDir dir;
  WriteWholeFile(dir.filePath("day.kyd"), "day");
  QVERIFY(QFile::link(dir.filePath("day.kyd"), dir.filePath("link")));
  QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("nowhere")));
  QVERIFY(QDir(dir.path()).mkdir("folder"));
  const QStringList before = EntriesBelow(dir.path());
  try {
    WriteOutputFile(dir.filePath(entry), Table);
    QFAIL("no error");
  } catch (const FileError& error) {
    QCOMPARE(error.message(),
             QStringLiteral("ファイル %1 を作成できません（%2）").arg(dir.filePath(entry), cause));
  }
  QCOMPARE(ReadWholeFile(dir.filePath("day.kyd")), "day");
  // A file "gone", made by writing through the dangling link, would show here.
  QCOMPARE(EntriesBelow(dir.path()), before);
}

QTEST_GUILESS_MAIN(OutputFileTest)
#include "test_output_file.moc"
