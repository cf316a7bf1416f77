// What the fuzzers in fuzz/ found, kept as regression cases.
#include <fcntl.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>

#include "practice/file_error.h"
#include "practice/past_comments.h"
#include "practice/shift_jis.h"

class FuzzFindingsTest : public QObject {
  Q_OBJECT
 private slots:
  void secondCodesOfACharacterComeBackAsTheyWere_data();
  void secondCodesOfACharacterComeBackAsTheyWere();
  void nameThatIsNotTextIsLeftOutOfTheDigest();
};

void FuzzFindingsTest::secondCodesOfACharacterComeBackAsTheyWere_data() {
  QTest::addColumn<QByteArray>("bytes");
  // Windows writes 纊 as FA 5C and ≒ as 81 E0; files from older machines may hold the
  // other codes, which encoding the decoded character turned into the Windows ones.
  QTest::newRow("NEC-selected IBM row ED 40") << QByteArray("\xED\x40");
  QTest::newRow("NEC row 13 87 90") << QByteArray("\x87\x90");
  QTest::newRow("IBM row FA 4A") << QByteArray("\xFA\x4A");
  // A raw lead byte before such a code: once re-encoded as FB 6F, the lead byte paired
  // with FB and the text itself changed on the next load.
  QTest::newRow("raw EE before EE 53") << QByteArray("\x01\xEE\xEE\x53\xEE");
}

void FuzzFindingsTest::secondCodesOfACharacterComeBackAsTheyWere() {
  QFETCH(QByteArray, bytes);
  QCOMPARE(EncodeShiftJis(DecodeShiftJis(bytes)), bytes);
}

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
