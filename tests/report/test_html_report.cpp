/*
 * Checks the HTML day report line by line, along with its bitmap and the paths derived for it.
 * Content builds the input, HtmlReportBytes makes the document, and SplitCrLf cuts it into lines
 * that are compared with expected text or with raw Shift_JIS bytes. The bitmap cases write a
 * picture to a temporary file and examine its header fields and pixels. DrawReportPicture has to
 * leave earlier pictures alone, and DeriveReportPaths has to split a path into folder, base name
 * and the reference used inside the page.
 */
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "common/files.h"
#include "drawing/target_picture.h"
#include "practice/shift_jis.h"
#include "report/bmp_writer.h"
#include "report/html_report.h"
#include "report/report_paths.h"
#include "report/report_picture.h"

namespace {

using LineTexts = QMap<int, QString>;
using Results = QList<std::int32_t>;

const QString Header[] = {
    QStringLiteral("<html>"),
    QStringLiteral("<head>"),
    QStringLiteral("<title>練習記録　2005/03/14</title>"),
    QStringLiteral("</head>"),
    QStringLiteral("<body>"),
    QStringLiteral("<h1><center>練習記録　2005/03/14</center></h1>"),
    QStringLiteral("<table style=\"border-collapse:collapse;\" align=\"center\"　border=\"1\" "
                   "cellpadding=\"1\" bgcolor=\"#FFFFCC\" frame=\"border\" rules=\"all\">")};
// The last four lines of each document. The caption has to agree with the versionCaption set in
// Content, as the title above does with its dateText.
const QString Tail[] = {
    QStringLiteral("</table>"),
    QStringLiteral("</center><p align=\"right\">Printed by カゼノキ　v.1.08</p>"),
    QStringLiteral("</body>"), QStringLiteral("</html>")};

// Sections named by letters: Information, Result, Position, Comment.
ReportContent Content(const QString& sections, const Results& results, const QStringList& comment) {
  ReportContent content;
  // The results may be fewer than Hit holds, and the remaining arrows then keep their default, but
  // not more: std::copy checks no bounds.
  std::copy(results.begin(), results.end(), content.record.Hit.begin());
  content.commentLines = comment;
  content.dateText = QStringLiteral("2005/03/14");
  content.versionCaption = QStringLiteral("カゼノキ　v.1.08");
  content.settings = {sections.contains(u'I'), sections.contains(u'R'), sections.contains(u'P'),
                      sections.contains(u'C'), true};
  return content;
}

// The bitmap file of a picture, as the report writes it.
QByteArray BitmapFile(const QImage& picture) {
  const QTemporaryDir dir;
  WriteBitmapFile(dir.filePath("picture.bmp"), picture);
  return ReadWholeFile(dir.filePath("picture.bmp"));
}

std::uint32_t Field32(const QByteArray& bytes, int offset) {
  // The offset need not be a multiple of four, as with 2 or 10: qFromLittleEndian reads from any
  // address. The caller keeps the field within the bytes.
  return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}
std::uint16_t Field16(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

}  // namespace

class HtmlReportTest : public QObject {
  Q_OBJECT
 private slots:
  void documentMatchesLineByLine_data();
  void documentMatchesLineByLine();
  void lookAlikesHaveTheirWindowsCodes();
  void characterOutsideCodePageBecomesReference();
  void bitmapHasHeadersAndBottomUpRows();
  void pictureHeldFromAnEarlierReportKeepsItsMarks();
  void paths_data();
  void paths();
};

// The keys of LineTexts are line numbers from 1. A row lists just some of its lines and the line
// count covers the rest; the test itself adds Header and Tail.
void HtmlReportTest::documentMatchesLineByLine_data() {
  QTest::addColumn<QString>("sections");
  QTest::addColumn<Results>("results");
  QTest::addColumn<QStringList>("comment");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<LineTexts>("expected");

  const QString emptyCell = QStringLiteral("<td>＿＿＿＿</td>");
  QTest::newRow("empty day, all on")
      << "IRPC" << Results() << QStringList() << 92
      << LineTexts{
             {8, QStringLiteral("<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">的中情報"
                                "</th></tr><tr><td colspan=\"6\"><center>")},
             {9, QStringLiteral("総本数：0本　　")},
             {10, QStringLiteral("的中数：0本　　")},
             {11, QStringLiteral("外れ数：0本　　")},
             {12, QStringLiteral("的中率：0％")},
             {13, QStringLiteral("</center></td></tr>")},
             {14, QStringLiteral("<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">的中結果"
                                 "</th></tr>")},
             {15, QStringLiteral("<tr><th></th><td><center>１２３４</center></td><td><center>"
                                 "１２３４</center></td><td><center>１２３４</center></td><td>"
                                 "<center>１２３４</center></td><td><center>１２３４</center>"
                                 "</td></tr>")},
             {16, QStringLiteral("<tr><td>1立ち目～5立ち目</td>")},
             {17, emptyCell},
             {21, emptyCell},
             {22, QStringLiteral("</tr>")},
             {23, QStringLiteral("<tr><td>6立ち目～10立ち目</td>")},
             {79, QStringLiteral("<tr><td>46立ち目～50立ち目</td>")},
             {84, emptyCell},
             {85, QStringLiteral("</tr>")},
             {86, QStringLiteral("<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">的中位置"
                                 "</th></tr><tr><td colspan=\"6\"><center><img src=\"day.files"
                                 "\\Hitting.bmp\"></center></td></tr>")},
             {87, QStringLiteral("<tr><td colspan=\"6\"></td></tr><tr><th colspan=\"6\">コメント"
                                 "</th></tr><tr><td colspan=\"6\">")},
             {88, QStringLiteral("</td></tr>")}};
  QTest::newRow("all off") << "" << Results() << QStringList{QStringLiteral("x")} << 11
                           << LineTexts();
  // 2 of 3 is 66.7, cut to 66％. The section adds its 6 lines to the 11 of header and tail.
  QTest::newRow("two hits of three") << "I" << Results{1, 2, 1} << QStringList() << 17
                                     << LineTexts{{9, QStringLiteral("総本数：3本　　")},
                                                  {10, QStringLiteral("的中数：2本　　")},
                                                  {11, QStringLiteral("外れ数：1本　　")},
                                                  {12, QStringLiteral("的中率：66％")}};
  Results oddValues{7, -1, 1, 3};
  oddValues.resize(ArrowCount);
  oddValues.back() = 2;
  QTest::newRow("7 and -1 count as not entered")
      << "IR" << oddValues << QStringList() << 89
      << LineTexts{{9, QStringLiteral("総本数：3本　　")},
                   {12, QStringLiteral("的中率：33％")},
                   {17, QStringLiteral("<td>＿＿○失</td>")},
                   {84, QStringLiteral("<td>＿＿＿×</td>")}};
  QTest::newRow("comment of three lines")
      << "C" << Results()
      << QStringList{QStringLiteral("一行目"), QString(), QStringLiteral("的中 & 残心 'よし'")}
      << 16
      << LineTexts{{9, QStringLiteral("一行目<br>")},
                   {10, QStringLiteral("<br>")},
                   {11, QStringLiteral("的中 &amp; 残心 'よし'<br>")},
                   {12, QStringLiteral("</td></tr>")}};
  // A day file from elsewhere runs no script and keeps the table whole.
  QTest::newRow("markup in the comment is text")
      << "C" << Results()
      << QStringList{QStringLiteral("<script>document.title='PWNED'</script>"),
                     QStringLiteral("<img src=x onerror=\"alert(1)\"></td></tr></table>")}
      << 15
      << LineTexts{
             {9, QStringLiteral("&lt;script&gt;document.title='PWNED'&lt;/script&gt;<br>")},
             {10, QStringLiteral("&lt;img src=x onerror=&quot;alert(1)&quot;&gt;&lt;/td&gt;&lt;/"
                                 "tr&gt;&lt;/table&gt;<br>")},
             {11, QStringLiteral("</td></tr>")}};
}

void HtmlReportTest::documentMatchesLineByLine() {
  QFETCH(QString, sections);
  QFETCH(Results, results);
  QFETCH(QStringList, comment);
  QFETCH(int, lineCount);
  QFETCH(LineTexts, expected);
  for (int i = 0; i < 7; ++i) expected.insert(i + 1, Header[i]);
  for (int i = 0; i < 4; ++i) expected.insert(lineCount - 3 + i, Tail[i]);

  const QList<QByteArray> lines = SplitCrLf(HtmlReportBytes(
      Content(sections, results, comment), QStringLiteral("day.files\\Hitting.bmp")));
  // This has to come before the loop: QCOMPARE leaves the function on a mismatch, so a short
  // document never gets indexed beyond its end.
  QCOMPARE(lines.size(), lineCount);
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    QCOMPARE(lines[it.key() - 1], EncodeShiftJis(it.value()));
}

// The fixed texts' look-alike characters, in the bytes Windows writes for them.
void HtmlReportTest::lookAlikesHaveTheirWindowsCodes() {
  Results results{1, 2, 3, 0};
  results.resize(ArrowCount);
  // A printed row holds 20 arrows, so 180 and 181 open the tenth row, 46立ち目, and stand in its
  // first cell. Altogether five arrows are entered and three of them hit: 60％.
  results[180] = 1;
  results[181] = 1;
  const QList<QByteArray> lines = SplitCrLf(
      HtmlReportBytes(Content("IR", results, {}), QStringLiteral("d.files\\Hitting.bmp")));
  // Indices here count from 0, one less than the line numbers in LineTexts.
  QCOMPARE(lines[2], QByteArray("<title>\x97\xFB\x8FK\x8BL\x98^\x81@2005/03/14</title>"));
  QCOMPARE(lines[6], QByteArray("<table style=\"border-collapse:collapse;\" align=\"center\"\x81@"
                                "border=\"1\" cellpadding=\"1\" bgcolor=\"#FFFFCC\" "
                                "frame=\"border\" rules=\"all\">"));
  // Split where an escape would take the next letter as a hex digit.
  QCOMPARE(lines[8], QByteArray("\x91\x8D\x96{\x90\x94\x81"
                                "F5\x96{\x81@\x81@"));
  QCOMPARE(lines[11], QByteArray("\x93I\x92\x86\x97\xA6\x81"
                                 "F60\x81\x93"));
  QVERIFY(lines[14].startsWith("<tr><th></th><td><center>\x82P\x82Q\x82R\x82S</center></td>"));
  QCOMPARE(lines[16], QByteArray("<td>\x81\x9B\x81~\x8E\xB8\x81Q</td>"));
  QCOMPARE(lines[78],
           QByteArray("<tr><td>46\x97\xA7\x82\xBF\x96\xDA\x81`50\x97\xA7\x82\xBF\x96\xDA</td>"));
  QCOMPARE(lines[79], QByteArray("<td>\x81\x9B\x81\x9B\x81Q\x81Q</td>"));
  QCOMPARE(
      lines[86],
      QByteArray("</center><p align=\"right\">Printed by \x83J\x83[\x83m\x83L\x81@v.1.08</p>"));
}

// The report holds unsaved comment edits, which may hold what the code page lacks.
void HtmlReportTest::characterOutsideCodePageBecomesReference() {
  const QList<QByteArray> lines = SplitCrLf(HtmlReportBytes(
      Content("C", {}, {QStringLiteral("的😀€")}), QStringLiteral("d.files\\Hitting.bmp")));
  // The emoji is a surrogate pair in the QString but gives one reference with its whole code
  // point, 0x1F600 = 128512. The ampersands of the references are not escaped again.
  QCOMPARE(lines[8], QByteArray("\x93I&#128512;&#8364;<br>"));
}

void HtmlReportTest::bitmapHasHeadersAndBottomUpRows() {
  QImage picture = DrawTargetPicture();
  // Opposite corners in different colours, so that a wrong row order or swapped colour bytes would
  // show.
  picture.setPixel(0, 0, qRgb(0x11, 0x22, 0x33));
  picture.setPixel(328, 328, qRgb(0x44, 0x55, 0x66));
  const QByteArray bytes = BitmapFile(picture);

  // 14 bytes of file header, 40 of information header and 329 × 329 × 4 = 432,964 of pixels. A row
  // of 1,316 bytes is already a multiple of four and needs no padding.
  QCOMPARE(bytes.size(), 433018);
  QCOMPARE(bytes.left(2), QByteArray("BM"));
  QCOMPARE(Field32(bytes, 2), 433018u);
  QCOMPARE(Field32(bytes, 6), 0u);  // the two reserved words
  QCOMPARE(Field32(bytes, 10), 54u);
  QCOMPARE(Field32(bytes, 14), 40u);
  QCOMPARE(Field32(bytes, 18), 329u);
  // A positive height tells a reader of the file that the rows are stored bottom up.
  QCOMPARE(Field32(bytes, 22), 329u);
  QCOMPARE(Field16(bytes, 26), std::uint16_t(1));
  QCOMPARE(Field16(bytes, 28), std::uint16_t(32));
  QCOMPARE(Field32(bytes, 30), 0u);
  QCOMPARE(Field32(bytes, 34), 432964u);
  QCOMPARE(bytes.mid(38, 16), QByteArray(16, '\0'));
  // The top row comes last: blue, green, red and a zero byte per pixel.
  const int rowSize = 329 * 4;
  // The length is given because the constructor would otherwise stop at the zero byte.
  QCOMPARE(bytes.mid(54 + 328 * rowSize, 4), QByteArray("\x33\x22\x11\x00", 4));
  QCOMPARE(bytes.mid(54 + 328 * 4, 4), QByteArray("\x66\x55\x44\x00", 4));
  // QImage compares formats too, hence the conversion first.
  QCOMPARE(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), picture);
}

// Every report draws on the same surface; a picture still held is not drawn over.
void HtmlReportTest::pictureHeldFromAnEarlierReportKeepsItsMarks() {
  DayRecord marked;
  marked.HittingX[0] = 100;
  marked.HittingY[0] = 50;
  marked.HittingShow[0] = true;
  const QImage first = DrawReportPicture(marked, false);
  // A deep copy: a plain one would share its pixels with first and change along with it, so the
  // comparison below would notice nothing.
  const QImage firstAsDrawn = first.copy();
  // Makes sure the mark is visible at all; otherwise the comparisons below would prove nothing.
  QVERIFY(first != DrawTargetPicture());
  QCOMPARE(DrawReportPicture(DayRecord(), false), DrawTargetPicture());
  QCOMPARE(first, firstAsDrawn);
  QCOMPARE(BitmapFile(DrawReportPicture(marked, false)), BitmapFile(firstAsDrawn));
}

void HtmlReportTest::paths_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("baseName");
  QTest::addColumn<QString>("reference");
  QTest::addColumn<QString>("htmPath");
  const auto addRow = [](const char* name, const QString& path, const QString& folder,
                         const QString& baseName, const QString& reference,
                         const QString& htmPath) {
    QTest::newRow(name) << path << folder << baseName << reference << htmPath;
  };
  addRow("only the last dot", "/r/a.b.htm", "/r/", "a.b", "a.b.files\\Hitting.bmp", "/r/a.b.htm");
  addRow("no extension", "/r/day", "/r/", "day", "day.files\\Hitting.bmp", "/r/day.htm");
  addRow("other extension", "/r/day.txt", "/r/", "day", "day.files\\Hitting.bmp", "/r/day.htm");
  // The extension is looked for in the file name alone; a cut at the last dot of the whole path
  // would fall inside the folder's name.
  addRow("dot in the folder only", "/x.y/day", "/x.y/", "day", "day.files\\Hitting.bmp",
         "/x.y/day.htm");
  // In Shift_JIS the second byte of 表 is 0x5C, the backslash, so a split done on encoded bytes
  // would break this name.
  addRow("double-byte name", "/r/表.htm", "/r/", "表", "表.files\\Hitting.bmp", "/r/表.htm");
  // In a link # would start a fragment, ? a query and % an escape. The names on disk keep the
  // plain characters, and .html becomes .htm.
  addRow("# ? and % are escaped in the reference only", "/r/a#1?50%.html", "/r/", "a#1?50%",
         "a%231%3F50%25.files\\Hitting.bmp", "/r/a#1?50%.htm");
  addRow("no folder", "day.htm", "", "day", "day.files\\Hitting.bmp", "day.htm");
}

void HtmlReportTest::paths() {
  QFETCH(QString, path);
  QFETCH(QString, folder);
  QFETCH(QString, baseName);
  QFETCH(QString, reference);
  QFETCH(QString, htmPath);
  const ReportPaths paths = DeriveReportPaths(path);
  QCOMPARE(paths.folder, folder);
  QCOMPARE(paths.baseName, baseName);
  QCOMPARE(paths.companionFolder, folder + baseName + ".files/");
  QCOMPARE(paths.bitmapFile, folder + baseName + ".files/Hitting.bmp");
  QCOMPARE(paths.pictureReference, reference);
  QCOMPARE(WithExtension(path, ".htm"), htmPath);
}

QTEST_MAIN(HtmlReportTest)
#include "test_html_report.moc"
