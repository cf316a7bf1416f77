/*
 * Checks that a write through AtomicFile either replaces the target as a whole at Commit() or
 * leaves the folder as it was. One test writes through a symbolic link and then abandons a second
 * write. The other puts an obstacle in the way for each row of a table and compares the folder's
 * entries, the target's mode and the error's text with what they should be after the failure.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/file_size_limit.h"
#include "common/files.h"
#include "practice/atomic_file.h"
#include "practice/file_error.h"

namespace {

// lstat() does not follow a link, so a link reports its own type, which the S_ISLNK check needs. 0
// stands for a path that cannot be looked up, so that modes taken before and after also compare
// equal for a file that never existed.
mode_t ModeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

}  // namespace

class AtomicFileTest : public QObject {
  Q_OBJECT
 private slots:
  void replacesTheFileWhole();
  void failedWriteNamesItsCause_data();
  void failedWriteNamesItsCause();
};

// The file's permissions stay, and a link stays a link to the file it leads to.
void AtomicFileTest::replacesTheFileWhole() {
  QTemporaryDir dir;
  const QString day = dir.filePath("20261215.kyd");
  WriteWholeFile(day, "old");
  QVERIFY(QFile::setPermissions(day, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  const QString link = dir.filePath("link.kyd");
  QVERIFY(QFile::link(day, link));
  {
    AtomicFile file(link);
    file.Write("new ");
    // What is written stays out of sight until Commit(): here "new " has been written, yet a
    // reader of the target still gets "old".
    QCOMPARE(ReadWholeFile(day), "old");
    file.Write("day");
    file.Commit();
  }
  QCOMPARE(ReadWholeFile(day), "new day");
  // The mask drops the file type and keeps the permission bits: read and write for the owner, read
  // for the group.
  QCOMPARE(ModeOf(day) & 07777, mode_t(0640));
  QVERIFY(S_ISLNK(ModeOf(link)));
  QCOMPARE(EntriesBelow(dir.path()), (QStringList{"20261215.kyd", "link.kyd"}));

  {
    AtomicFile unfinished(day);  // ended without Commit()
    unfinished.Write("lost");
  }
  QCOMPARE(ReadWholeFile(day), "new day");
  QCOMPARE(EntriesBelow(dir.path()), (QStringList{"20261215.kyd", "link.kyd"}));
}

void AtomicFileTest::failedWriteNamesItsCause_data() {
  QTest::addColumn<QString>("entry");  // in the way: a folder ends in "/", a pipe in "|"
  QTest::addColumn<QString>("path");   // written
  QTest::addColumn<QString>("cause");
  QTest::newRow("a folder in the file's place") << "day.kyd/"
                                                << "day.kyd"
                                                << "同じ名前のフォルダがあります";
  QTest::newRow("a pipe in the file's place") << "day.kyd|"
                                              << "day.kyd"
                                              << "同じ名前のパイプやデバイスがあります";
  QTest::newRow("no folder") << QString() << "none/day.kyd"
                             << "ファイルやフォルダが見つかりません";
  QTest::newRow("a file in the folder's place") << "none"
                                                << "none/day.kyd"
                                                << "フォルダの名前のところにファイルがあります";
  // Here the path holds an ordinary file, and the write itself fails: 64 bytes against the limit
  // of 16 that the test sets.
  QTest::newRow("a full disk") << "day.kyd"
                               << "day.kyd"
                               << "ファイルが大きすぎます";
}

// The error names the file and its cause, whatever the locale; nothing is left but what
// was there.
void AtomicFileTest::failedWriteNamesItsCause() {
  QFETCH(QString, entry);
  QFETCH(QString, path);
  QFETCH(QString, cause);
  QTemporaryDir dir;
  if (entry.endsWith(u'/'))
    QVERIFY(QDir(dir.path()).mkdir(entry));
  else if (entry.endsWith(u'|'))
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(entry.chopped(1))).constData(), 0644), 0);
  else if (!entry.isEmpty())
    WriteWholeFile(dir.filePath(entry), "old");
  // Taken after the obstacle is in place and before the write, so a temporary file left behind
  // would show as a difference.
  const QStringList before = EntriesBelow(dir.path());
  const mode_t mode = ModeOf(dir.filePath(path));

  try {
    const FileSizeLimit full(16);
    // Locals end in reverse order, so the AtomicFile is cleaned up while the limit still holds,
    // and both are gone before the catch block looks at the folder. The constructor, Write() and
    // Commit() all stand inside the try: whichever of them meets the obstacle may report it.
    AtomicFile file(dir.filePath(path));
    file.Write(QByteArray(64, 'x'));
    file.Commit();
    QFAIL("no error");
  } catch (const FileError& error) {
    QCOMPARE(error.message(),
             QStringLiteral("ファイル %1 を作成できません（%2）").arg(dir.filePath(path), cause));
  }
  QCOMPARE(EntriesBelow(dir.path()), before);
  QCOMPARE(ModeOf(dir.filePath(path)), mode);
  // Entry and path are equal only in the full-disk row, the one with an old file whose content
  // must survive.
  if (entry == path) QCOMPARE(ReadWholeFile(dir.filePath(path)), "old");
}

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "test_atomic_file.moc"
