// What the fuzzers in fuzz/ found outside the codec (whose cases are in test_shift_jis),
// kept as regression cases.
#include <fcntl.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>

#include "practice/past_comments.h"

class FuzzFindingsTest : public QObject {
  Q_OBJECT
 private slots:
  void nameThatIsNotTextIsLeftOutOfTheDigest();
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

QTEST_GUILESS_MAIN(FuzzFindingsTest)
#include "test_fuzz_findings.moc"
