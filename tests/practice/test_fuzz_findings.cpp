// What the fuzzers in fuzz/ found outside the codec (whose cases are in test_shift_jis),
// kept as regression cases.
#include <fcntl.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>

#include "practice/day_file.h"
#include "practice/past_comments.h"

class FuzzFindingsTest : public QObject {
  Q_OBJECT
 private slots:
  void nameThatIsNotTextIsLeftOutOfTheDigest();
  void sectionNamedCommentStaysASection();
};

void FuzzFindingsTest::nameThatIsNotTextIsLeftOutOfTheDigest() {
  // A file whose name is not UTF-8 was listed under a name that opened nothing, and the
  // digest failed with "cannot open" at every start and save.
  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path()) + '/';
  for (const QByteArray& name : {QByteArray("ab\xCE"
                                            "ab.kyd"),
                                 QByteArray("20261215.kyd")}) {
    const int fd = ::open(folder + name, O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "[Comment]\r\nx\r\n", 14), 14);
    ::close(fd);
  }
  QString digest;
  AppendPastComments(QFile::decodeName(folder), digest);
  QCOMPARE(digest,
           QStringLiteral("・2026年12月15日") + QString(45, u'-') + QStringLiteral("\nx\n\n\n"));
}

void FuzzFindingsTest::sectionNamedCommentStaysASection() {
  // "[Comment] " is no comment header but a data section named Comment. Written back as
  // "[Comment]", it became the header: the arrows after it were read as comment lines.
  const QByteArray bytes = "[Comment] \r\nkept=1\r\n[Hit]\r\n0=1\r\n[Comment]\r\nreal\r\n";
  DayRecord record;
  const QStringList comment = ReadDayFile(bytes, record);
  QCOMPARE(comment, QStringList{"real"});
  const QByteArray written = ComposeDayFile(bytes, record, comment);
  QVERIFY(written.startsWith("[Comment] \r\nkept=1\r\n\r\n[Hit]\r\n0=1\r\n"));
  DayRecord reread;
  QCOMPARE(ReadDayFile(written, reread), comment);
  QCOMPARE(reread.Hit, record.Hit);
  QCOMPARE(reread.Hit[0], 1);
}

QTEST_GUILESS_MAIN(FuzzFindingsTest)
#include "test_fuzz_findings.moc"
