/*
 * Saves period reports built from three hand-made days and reads the HTML page and its pictures
 * back from disk. Content() fills a report with pictures chosen by the test, while
 * MakePeriodReportContent draws them from the days; SavePeriodReport then writes the page and puts
 * the pictures into a folder beside it, named after the page. Further tests write to a pipe, hand
 * the days over one at a time, and block the output in several ways. Tests that save into the
 * shared dir_ use page names of their own, and those that list a whole folder make a separate one.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "common/drawing/pixel_count.h"
#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/file_error.h"
#include "report/period_report.h"
#include "report/period_report_content.h"
#include "report/trend_chart.h"

namespace {

// Three days of December 2026: a round with a fault and two placed arrows, then 皆中, then
// a day with a comment alone.
const std::vector<RecordedDay> Days{
    HandMadeDay("○○×失○")
        .Shot(0, {164, 110})
        .Shot(1, {164, 210})
        .Shot(2, {214, 160})
        .Comment({"a<b & c", "\"引用\" と 'ﾊﾝｶｸ'"})
        .Recorded(QDate(2026, 12, 1)),
    HandMadeDay("○○○○").Recorded(QDate(2026, 12, 2)),
    HandMadeDay().Comment({"休み"}).Recorded(QDate(2026, 12, 5)),
};

// The values stand in the order of the report's members. A picture left out is a null QImage,
// which the page treats as no picture. The period runs over the whole of December although only
// three days are recorded, and the date of making lies in the next year so that the two cannot be
// confused.
PeriodReportContent Content(QImage trend = {}, QImage positions = {}, QImage centres = {}) {
  return {FiguresOfPeriod(QDate(2026, 12, 1), QDate(2026, 12, 31), Days),
          Days,
          QDate(2027, 1, 5),
          std::move(trend),
          std::move(positions),
          std::move(centres),
          PositionsByMonth(Days)};
}

// The page of Content(), written as "期間 #1.htm" with the three pictures, from <body> on.
const QByteArray Body = R"(<body>
<header>
<h1>カゼノキ　期間レポート</h1>
<p>期間：2026/12/01～2026/12/31　作成：2027/01/05</p>
</header>
<section>
<h2>成績</h2>
<div class="figures">
<table>
<caption>的中</caption>
<thead><tr><th scope="col"></th><th scope="col">本数</th><th scope="col">的中</th><th scope="col">的中率</th></tr></thead>
<tr><th scope="row">全体</th><td>9</td><td>7</td><td>77％</td></tr>
<tr><th scope="row">1本目</th><td>3</td><td>3</td><td>100％</td></tr>
<tr><th scope="row">2本目</th><td>2</td><td>2</td><td>100％</td></tr>
<tr><th scope="row">3本目</th><td>2</td><td>1</td><td>50％</td></tr>
<tr><th scope="row">4本目</th><td>2</td><td>1</td><td>50％</td></tr>
</table>
<table>
<caption>記録</caption>
<tr><th scope="row">練習日数</th><td>2日</td></tr>
<tr><th scope="row">外れ数</th><td>2本</td></tr>
<tr><th scope="row">失</th><td>1本</td></tr>
<tr><th scope="row">皆中率</th><td>50％</td></tr>
<tr><th scope="row">最長連続的中</th><td>4中 2026/12/02</td></tr>
</table>
<table>
<caption>立</caption>
<thead><tr><th scope="col"></th><th scope="col">計</th><th scope="col">0中</th><th scope="col">1中</th><th scope="col">2中</th><th scope="col">3中</th><th scope="col">皆中</th></tr></thead>
<tr><th scope="row">立</th><td>2</td><td>0</td><td>0</td><td>1</td><td>0</td><td>1</td></tr>
</table>
<table>
<caption>矢所（中心のずれ：的の中心から矢所の中心まで、ばらつき：半数が入る半径）</caption>
<thead><tr><th scope="col"></th><th scope="col">本数</th><th scope="col">中心のずれ</th><th scope="col">ばらつき</th></tr></thead>
<tr><th scope="row">全体</th><td>3</td><td>3時 3.0cm</td><td>9.5cm</td></tr>
<tr><th scope="row">的中</th><td>2</td><td>0.0cm</td><td>9.0cm</td></tr>
<tr><th scope="row">外れ</th><td>1</td><td>3時 9.0cm</td><td>0.0cm</td></tr>
<tr><th scope="row">1本目</th><td>1</td><td>12時 9.0cm</td><td>0.0cm</td></tr>
<tr><th scope="row">2本目</th><td>1</td><td>6時 9.0cm</td><td>0.0cm</td></tr>
<tr><th scope="row">3本目</th><td>1</td><td>3時 9.0cm</td><td>0.0cm</td></tr>
<tr><th scope="row">4本目</th><td>0</td><td>—</td><td>—</td></tr>
</table>
</div>
</section>
<section>
<h2>推移</h2>
<img src="%E6%9C%9F%E9%96%93%20%231.files/trend.png" width="800" height="400" alt="推移">
</section>
<section>
<h2>矢所</h2>
<img src="%E6%9C%9F%E9%96%93%20%231.files/positions.png" width="329" height="329" alt="矢所">
<p><span style="color:#005adc">●</span>的中　<span style="color:#eb7800">●</span>外れ　<span style="color:#808080">●</span>未入力<br>＋ 中心　○ ばらつき（半数が入る円）</p>
</section>
<section>
<h2>中心の推移</h2>
<img src="%E6%9C%9F%E9%96%93%20%231.files/centres.png" width="329" height="329" alt="中心の推移">
<p><span style="color:#193296">●</span> 月ごとの中心（古い月ほど薄く）<br>◎ 最新の月の中心<br>○ 最新の月のばらつき（半数が入る円）</p>
<table>
<thead><tr><th scope="col"></th><th scope="col">本数</th><th scope="col">中心のずれ</th><th scope="col">ばらつき</th></tr></thead>
<tr><th scope="row">2026/12</th><td>3</td><td>3時 3.0cm</td><td>9.5cm</td></tr>
</table>
</section>
<section class="days">
<h2>日ごと</h2>
<table>
<thead><tr><th scope="col">日付</th><th scope="col">総本数</th><th scope="col">的中数</th><th scope="col">的中率（％）</th><th scope="col">皆中</th></tr></thead>
<tr><th scope="row">2026/12/01</th><td>5</td><td>3</td><td>60</td><td>0</td></tr>
<tr><th scope="row">2026/12/02</th><td>4</td><td>4</td><td>100</td><td>1</td></tr>
<tr><th scope="row">2026/12/05</th><td>0</td><td>0</td><td>—</td><td>0</td></tr>
</table>
</section>
<section>
<h2>コメント</h2>
<article>
<h3>2026/12/01</h3>
<p>a&lt;b &amp; c<br>
&quot;引用&quot; と 'ﾊﾝｶｸ'</p>
</article>
<article>
<h3>2026/12/05</h3>
<p>休み</p>
</article>
</section>
</body>
</html>
)";

}  // namespace

class PeriodReportTest : public QObject {
  Q_OBJECT
 private slots:
  void pageWithPictures();
  void pageWithoutPictures();
  void streamedPageGoesWithoutPictures();
  void picturesOfThePeriod();
  void longRecordMakesTheSamePage();
  void errors_data();
  void errors();

 private:
  // Shared by the tests of this class and removed together with the test object. A new test that
  // saves here needs a page name not yet used, since the files of earlier tests are still present.
  QTemporaryDir dir_;
};

void PeriodReportTest::pageWithPictures() {
  // The name holds Japanese letters, a blank and a '#' on purpose: in the page's links they have
  // to be percent-encoded, as an unescaped '#' would start a fragment and the picture would not be
  // found.
  const QString path = dir_.filePath("期間 #1.htm");
  // The sizes here and below appear as width and height in Body, so both have to change together.
  // A new QImage has undefined pixels; the fill gives this one a colour to look for after reading.
  QImage positions(329, 329, QImage::Format_RGB32);
  positions.fill(Qt::yellow);
  SavePeriodReport(path, Content(QImage(800, 400, QImage::Format_RGB32), positions, positions));

  const QByteArray page = ReadWholeFile(path);
  QVERIFY(
      page.startsWith("<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"));
  QVERIFY(page.contains("<title>カゼノキ　期間レポート　2026/12/01～2026/12/31</title>"));
  QVERIFY(page.contains("@media print"));
  // The head is only sampled above; from <body> on, each byte counts. The figures follow from
  // Days: 5 + 4 arrows with 3 + 4 hits give 7 of 9, 77.7 %, shown as 77. The fifth arrow of the
  // first day counts as a first arrow but makes no finished round, so there are two rounds. The
  // marks lie 50 pixels (9.0cm) above, below and to the right of (164, 160), so their mean is 16.7
  // pixels to the right, 3.0cm.
  QCOMPARE(page.sliced(page.indexOf("<body>")), Body);

  // On disk the folder has its plain name; only the links in the page are encoded.
  const QString pictures = dir_.filePath("期間 #1.files/");
  // An image that cannot be read has the size 0 × 0, so comparing sizes also proves that the file
  // exists.
  QCOMPARE(QImage(pictures + "trend.png").size(), QSize(800, 400));
  const QImage positionsRead(pictures + "positions.png");
  QCOMPARE(positionsRead.size(), QSize(329, 329));
  // PNG loses nothing, so the colour can be compared exactly.
  QCOMPARE(positionsRead.pixel(0, 0), qRgb(255, 255, 0));
  QCOMPARE(QImage(pictures + "centres.png").size(), QSize(329, 329));
}

void PeriodReportTest::pageWithoutPictures() {
  const QString path = dir_.filePath("plain.htm");
  SavePeriodReport(path, Content());
  const QByteArray page = ReadWholeFile(path);
  QVERIFY(!page.contains("<img"));
  // The figures are followed directly by the table of days: without pictures their sections go as
  // a whole, headings and the monthly table included, even though Content() still passes the
  // months.
  QVERIFY(page.contains("</div>\n</section>\n<section class=\"days\">"));
  QVERIFY(!QFileInfo::exists(dir_.filePath("plain.files")));
}

// A pipe has no folder beside it: nothing is made there, and the page refers to nothing.
void PeriodReportTest::streamedPageGoesWithoutPictures() {
  // A folder of its own, because the test ends by listing everything in it.
  QTemporaryDir dir;
  const QString pipe = dir.filePath("r.htm");
  QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  QByteArray page;
  // Opening a pipe for reading waits for a writer and the other way round, so the reader needs its
  // own thread, started before the save; on one thread the test would hang.
  std::thread reader([&] { page = ReadWholeFile(pipe); });
  // Pictures are passed so that their absence from the page is due to the pipe and not to empty
  // content.
  SavePeriodReport(pipe,
                   Content(QImage(8, 4, QImage::Format_RGB32), QImage(4, 4, QImage::Format_RGB32)));
  // The page may be looked at only after the join, as the other thread writes to it until then.
  reader.join();
  QVERIFY(page.endsWith("</html>\n"));
  QVERIFY(!page.contains("<img"));
  QCOMPARE(EntriesBelow(dir.path()), QStringList{"r.htm"});
}

// The chart and the 矢所 drawn at a size to print; none for a period without arrows or
// positions, whose comments the page still shows.
void PeriodReportTest::picturesOfThePeriod() {
  const PeriodReportContent content =
      MakePeriodReportContent(QDate(2026, 12, 1), QDate(2026, 12, 31), Days, QDate(2027, 1, 5));
  // 5 arrows on the first day and 4 on the second; the third day has only a comment.
  QCOMPARE(content.figures.results.arrows, 9);
  QCOMPARE(content.days.size(), size_t(3));
  QCOMPARE(content.trendChart.size(), QSize(800, 360));
  QVERIFY(PixelsOf(content.trendChart, RateLineColour) > 20);
  QCOMPARE(content.positionsPicture.size(), QSize(400, 400));
  QCOMPARE(content.centresPicture.size(), QSize(400, 400));
  QCOMPARE(content.months.size(), size_t(1));

  // A view of the last of Days, the day with a comment alone. It copies nothing and stays valid
  // because Days lives as long as the program.
  const auto commentOnly = std::span(Days).last(1);
  const PeriodReportContent quiet = MakePeriodReportContent(QDate(2026, 12, 5), QDate(2026, 12, 5),
                                                            commentOnly, QDate(2027, 1, 5));
  QVERIFY(quiet.trendChart.isNull());
  QVERIFY(quiet.positionsPicture.isNull());
  QVERIFY(quiet.centresPicture.isNull());
  // The HTML is built in memory here; the second argument is only the prefix for picture links,
  // and no file is written.
  QVERIFY(PeriodReportHtml(quiet, "r.files/").contains("<p>休み</p>"));
}

// A record too long to hold, as the command writes it: the figures and pictures from the
// days kept as FiguresDay, the table and comments from the days handed over one at a time.
void PeriodReportTest::longRecordMakesTheSamePage() {
  const QDate first(2026, 12, 1);
  const QDate last(2026, 12, 31);
  const PeriodReportContent whole = MakePeriodReportContent(first, last, Days, QDate(2027, 1, 5));
  // Each day is converted to a FiguresDay, so the rest of a day's record has to come from the
  // callback given to SavePeriodReport below.
  const PeriodReportContent kept = MakePeriodReportContent(
      first, last, std::vector<FiguresDay>(Days.begin(), Days.end()), QDate(2027, 1, 5));
  QCOMPARE(kept.trendChart, whole.trendChart);
  QCOMPARE(kept.positionsPicture, whole.positionsPicture);

  const QString wholePath = dir_.filePath("whole.htm");
  const QString keptPath = dir_.filePath("kept.htm");
  SavePeriodReport(wholePath, whole);
  int handedOver = 0;
  // The callback is run more than once, so it has to start again from the first day each time and
  // keep the same order.
  SavePeriodReport(keptPath, kept, [&](const DayVisitor& visit) {
    for (const RecordedDay& day : Days) {
      ++handedOver;
      visit(day);
    }
  });
  // Two passes over three days make 6: one pass for the table of days and one for the comments. A
  // further pass would mean reading a long record once more.
  QCOMPARE(handedOver, 2 * int(Days.size()));
  // The pages may differ only in the name of the picture folder, which follows the page's name, so
  // it is made equal before comparing.
  QCOMPARE(ReadWholeFile(keptPath).replace("kept.files/", "whole.files/"),
           ReadWholeFile(wholePath));
  QCOMPARE(ReadWholeFile(dir_.filePath("kept.files/trend.png")),
           ReadWholeFile(dir_.filePath("whole.files/trend.png")));
}

void PeriodReportTest::errors_data() {
  QTest::addColumn<QString>("blocked");  // made a folder, or a file when it ends in "/"
  QTest::addColumn<QString>("page");     // in the test's folder
  QTest::addColumn<QString>("message");  // how it begins; DIR stands for the folder

  // The expected text stops at the bracket, so the cause after it is left open; the comparison
  // checks only how the message begins.
  QTest::newRow("a file in place of the companion folder")
      << "r.files"
      << "r.htm"
      << "フォルダ DIR/r.files/ を作成できません（";
  QTest::newRow("no folder for the page")
      << QString() << "none/r.htm"
      << "ファイル DIR/none/r.htm を作成できません（ファイルやフォルダが見つかりません）";
  // The trend picture has a free name while the second one is blocked, so this row shows that no
  // picture is left behind when another one fails.
  QTest::newRow("a folder in place of a picture")
      << "r.files/positions.png/"
      << "r.htm"
      << "ファイル DIR/r.files/positions.png を作成できません（同じ名前のフォルダがあります）";
  QTest::newRow("a folder in place of the page")
      << "r.htm/"
      << "r.htm"
      << "ファイル DIR/r.htm を作成できません（同じ名前のフォルダがあります）";
}

// Nothing is left under any name: the page keeps its old content, and the folders hold
// neither a temporary file nor a picture of a page that was not written.
void PeriodReportTest::errors() {
  QFETCH(QString, blocked);
  QFETCH(QString, page);
  QFETCH(QString, message);
  QTemporaryDir dir;
  const QString folder = dir.path();
  if (blocked.endsWith(u'/'))
    QVERIFY(QDir(folder).mkpath(blocked));
  else if (!blocked.isEmpty())
    WriteWholeFile(dir.filePath(blocked), "in the way");
  // An old page is put in place wherever that is possible: not where a folder has its name, nor
  // where its folder is missing. That leaves the rows with an obstacle at or in r.files.
  if (!QFileInfo(dir.filePath(page)).isDir() && QFileInfo(dir.filePath(page)).dir().exists())
    WriteWholeFile(dir.filePath(page), "old");

  // Taken after the obstacle and the old page are in place, so the list at the end may differ only
  // through what the save left behind.
  const QStringList before = EntriesBelow(folder);

  try {
    SavePeriodReport(dir.filePath(page), Content(QImage(8, 4, QImage::Format_RGB32),
                                                 QImage(4, 4, QImage::Format_RGB32)));
    QFAIL("no error");
  } catch (const FileError& error) {
    QVERIFY2(error.message().startsWith(message.replace("DIR", folder)),
             qPrintable(error.message()));
  }
  // Skipped in the rows that have no old page to keep.
  if (QFileInfo(dir.filePath(page)).isFile()) QCOMPARE(ReadWholeFile(dir.filePath(page)), "old");
  QCOMPARE(EntriesBelow(folder), before);
}

QTEST_MAIN(PeriodReportTest)
#include "test_period_report.moc"
