/*
 * Checks the text gathered from the day files of a folder: which files enter it, in what order,
 * how their comment sections are cut out, and when a kept text may stand in for a new reading. The
 * tests build a temporary folder from a map of names and contents and run the digest on it. The
 * last one goes through the store of kept digests instead, where the order of calls matters: it
 * fills the store first, then changes the folder step by step.
 */
#include <sys/time.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "practice/past_comment_digests.h"
#include "practice/past_comments.h"

namespace {

using Files = QMap<QString, QByteArray>;

const QString Rule(45, u'-');

// A day file shortened to one data section, followed by tail.
QByteArray DayFile(const QByteArray& tail) { return "[Hit]\r\n0=1\r\n\r\n" + tail; }

// A data folder holding files and folders.
class DataFolder {
 public:
  DataFolder(const Files& files, const QStringList& folders = {}) {
    for (auto file = files.begin(); file != files.end(); ++file)
      WriteWholeFile(dir.filePath(file.key()), file.value());
    for (const QString& folder : folders) QDir(dir.path()).mkdir(folder);
  }
  // Ends with a slash, as the tests append file names to it directly.
  QString path() const { return dir.path() + u'/'; }

  // Deletes the folder along with this object, so a DataFolder must outlive the reading of its
  // path.
  QTemporaryDir dir;
};

// The twelve days 2024-01-01 to 2024-01-12, each with its day of month as comment.
Files TwelveDays() {
  // The number is padded to two digits in the name but not in the comment: day 3 gives
  // 20240103.kyd with the text "day 3".
  Files files;
  for (int day = 1; day <= 12; ++day)
    files.insert(QStringLiteral("202401%1.kyd").arg(day, 2, 10, QChar(u'0')),
                 DayFile("[Comment]\r\nday " + QByteArray::number(day) + "\r\n"));
  return files;
}

QString Digest(const QString& folder) {
  // AppendPastComments adds to the text it is given, so each digest starts from an empty one.
  QString digest;
  AppendPastComments(folder, digest);
  return digest;
}

}  // namespace

class PastCommentsTest : public QObject {
  Q_OBJECT
 private slots:
  void digestOfAFolder_data();
  void digestOfAFolder();
  void missingFolderGivesNothing();
  void unreadableFileIsSkipped();
  void filesNotShownAreNotRead();
  void digestIsKeptWhileTheFolderIsUnchanged();
};

void PastCommentsTest::digestOfAFolder_data() {
  QTest::addColumn<Files>("files");
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QString>("expected");

  // An entry is the heading line, its comment lines and two more line ends; "sixth" is therefore
  // followed by three.
  QTest::newRow("three days, the latest first")
      << Files{{"20240105.kyd", DayFile("[Comment]\r\nfifth\r\n")},
               {"20240107.kyd", DayFile("[Comment]\r\nseventh, line 1\r\nline 2\r\n")},
               {"20240106.kyd", DayFile("[Comment]\r\nsixth\r\n")}}
      << QStringList{}
      << QStringLiteral(
             "・2024年01月07日%1\nseventh, line 1\nline 2\n\n\n"
             "・2024年01月06日%1\nsixth\n\n\n"
             "・2024年01月05日%1\nfifth\n\n\n")
             .arg(Rule);
  QTest::newRow("twelve days, the ten largest") << TwelveDays() << QStringList{}
                                                << QStringLiteral(
                                                       "・2024年01月12日%1\nday 12\n\n\n"
                                                       "・2024年01月11日%1\nday 11\n\n\n"
                                                       "・2024年01月10日%1\nday 10\n\n\n"
                                                       "・2024年01月09日%1\nday 9\n\n\n"
                                                       "・2024年01月08日%1\nday 8\n\n\n"
                                                       "・2024年01月07日%1\nday 7\n\n\n"
                                                       "・2024年01月06日%1\nday 6\n\n\n"
                                                       "・2024年01月05日%1\nday 5\n\n\n"
                                                       "・2024年01月04日%1\nday 4\n\n\n"
                                                       "・2024年01月03日%1\nday 3\n\n\n")
                                                       .arg(Rule);
  QTest::newRow("marker as the last line")
      << Files{{"20240105.kyd", DayFile("[Comment]\r\n")}} << QStringList{}
      << QStringLiteral("・2024年01月05日%1\n\n\n").arg(Rule);
  // Neither line equals the marker exactly, so the section does not begin and "text" stays out,
  // yet the day keeps its heading.
  QTest::newRow("no marker; a marker with blanks is none")
      << Files{{"20240105.kyd", DayFile(" [Comment]\r\n[Comment] \r\ntext\r\n")}} << QStringList{}
      << QStringLiteral("・2024年01月05日%1\n\n\n").arg(Rule);
  QTest::newRow("marker in capitals")
      << Files{{"20240105.kyd", DayFile("[COMMENT]\r\ntext\r\n")}} << QStringList{}
      << QStringLiteral("・2024年01月05日%1\ntext\n\n\n").arg(Rule);
  // After the marker come an empty line, "first", "[Comment]" and another empty line; with the two
  // closing line ends that makes four after "[Comment]".
  QTest::newRow("empty lines and a later marker are comment")
      << Files{{"20240105.kyd", DayFile("[Comment]\r\n\r\nfirst\r\n[Comment]\r\n\r\n")}}
      << QStringList{}
      << QStringLiteral("・2024年01月05日%1\n\nfirst\n[Comment]\n\n\n\n").arg(Rule);
  // Three kinds of line end follow one another and the last line has none; each line still comes
  // out with a single LF.
  QTest::newRow("CR, LF and CR LF line ends; Shift-JIS text")
      << Files{{"20240105.kyd", DayFile("[Comment]\r\x93\x49\x92\x86\nline 2\r\nline 3")}}
      << QStringList{}
      << QStringLiteral("・2024年01月05日%1\n的中\nline 2\nline 3\n\n\n").arg(Rule);
  // The heading is cut from the name at fixed places, characters 1-4, 5-6 and 7-8, so "a.kyd"
  // gives "a.ky", "d" and nothing. SAMPLE comes before a, which a plain descending comparison of
  // character codes would turn round: the order ignores case.
  QTest::newRow("names are not validated")
      << Files{{"SAMPLE.KYD", DayFile("[Comment]\r\nsample\r\n")},
               {"a.kyd", DayFile("[Comment]\r\nshort\r\n")}}
      << QStringList{}
      << QStringLiteral("・SAMP年LE月.K日%1\nsample\n\n\n・a.ky年d月日%1\nshort\n\n\n").arg(Rule);
  // Both names would sort ahead of the real day, so taking either in would change the start of the
  // text.
  QTest::newRow("folders and hidden files are skipped")
      << Files{{"20240105.kyd", DayFile("[Comment]\r\nday\r\n")},
               {".20991230.kyd", DayFile("[Comment]\r\nhidden\r\n")}}
      << QStringList{"20991231.kyd"} << QStringLiteral("・2024年01月05日%1\nday\n\n\n").arg(Rule);
  QTest::newRow("a future day first")
      << Files{{"20261215.kyd", DayFile("[Comment]\r\ntoday\r\n")},
               {"20270101.kyd", DayFile("[Comment]\r\nfuture\r\n")}}
      << QStringList{}
      << QStringLiteral("・2027年01月01日%1\nfuture\n\n\n・2026年12月15日%1\ntoday\n\n\n")
             .arg(Rule);
  QTest::newRow("other files are not day files")
      << Files{{"Setting.ini", "[Print]\r\n"}, {"Print.htm", ""}} << QStringList{} << QString();
}

void PastCommentsTest::digestOfAFolder() {
  QFETCH(Files, files);
  QFETCH(QStringList, folders);
  QFETCH(QString, expected);
  const DataFolder folder(files, folders);
  QCOMPARE(Digest(folder.path()), expected);
}

void PastCommentsTest::missingFolderGivesNothing() {
  const DataFolder folder({});
  QCOMPARE(Digest(folder.path() + "missing/"), QString());
}

// A file that cannot be read is left out, and the next day takes its place among the ten.
void PastCommentsTest::unreadableFileIsSkipped() {
  const DataFolder folder(TwelveDays());
  QFile::remove(folder.path() + "20240110.kyd");
  // One name becomes a link that leads nowhere, the other a folder with its ending in capitals;
  // both sort among the ten largest.
  QVERIFY(QFile::link(folder.path() + "nowhere", folder.path() + "20240110.kyd"));
  QFile::remove(folder.path() + "20240111.kyd");
  QVERIFY(QDir(folder.path()).mkdir("20240111.KYD"));
  QString expected;
  // Days 10 and 11 drop out and days 2 and 1 move up, so ten entries remain.
  for (const int day : {12, 9, 8, 7, 6, 5, 4, 3, 2, 1})
    expected += QStringLiteral("・2024年01月%1日%2\nday %3\n\n\n")
                    .arg(day, 2, 10, QChar(u'0'))
                    .arg(Rule)
                    .arg(day);
  QCOMPARE(Digest(folder.path()), expected);
}

void PastCommentsTest::filesNotShownAreNotRead() {
  const DataFolder folder(TwelveDays());
  QFile::remove(folder.path() + "20240101.kyd");
  // 20240101 is the smallest of the twelve names and lies beyond the ten shown, so its dangling
  // link must not matter.
  QVERIFY(QFile::link(folder.path() + "nowhere", folder.path() + "20240101.kyd"));
  QVERIFY(Digest(folder.path()).startsWith(QStringLiteral("・2024年01月12日")));
}

// A club's window shows a member's past comments again without reading their folder, until
// the folder changes or the window writes into it.
void PastCommentsTest::digestIsKeptWhileTheFolderIsUnchanged() {
  DataFolder folder({{"20240101.kyd", DayFile("[Comment]\r\nday 1\r\n")}});
  // The folder's clock an hour back, so that any change of its entries shows.
  const timeval hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  // Without this the new file made later could fall within the same tick of the file system's
  // clock as the folder's last change.
  QCOMPARE(::utimes(QFile::encodeName(folder.path()).constData(), hourAgo), 0);
  PastCommentDigests digests;
  const auto digest = [&] {
    QString text;
    digests.Append(folder.path(), text);
    return text;
  };
  const QString first = digest();
  QVERIFY(first.contains(u"day 1"));
  // Rewritten in place, the folder unchanged: the digest kept is shown.
  WriteWholeFile(folder.dir.filePath("20240101.kyd"), DayFile("[Comment]\r\nday one\r\n"));
  // Writing into an existing file moves the file's time and not its folder's.
  QCOMPARE(digest(), first);
  // Written by the window: read again.
  digests.Forget(folder.path());
  QVERIFY(digest().contains(u"day one"));
  // A new day in the folder: read again.
  WriteWholeFile(folder.dir.filePath("20240102.kyd"), DayFile("[Comment]\r\nday 2\r\n"));
  // No Forget is needed here: a new entry moves the folder's own time.
  QVERIFY(digest().contains(u"day 2"));
}

QTEST_GUILESS_MAIN(PastCommentsTest)
#include "test_past_comments.moc"
