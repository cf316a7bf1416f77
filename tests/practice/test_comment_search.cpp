/*
 * Checks the search in the comments of practice days and the marking of what was found. Comments
 * pass from the day files into a PracticeHistory by Refresh(), or by DayWritten() for a day just
 * saved, and from there into CommentSearch by Update(); Find() answers from the last Update().
 * Matches come newest day first. finds() reads one folder filled at the start, while
 * followsTheHistory() changes files and therefore has a folder of its own.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/files.h"
#include "common/recorded_days.h"
#include "practice/comment_search.h"
#include "practice/day_files.h"

namespace {

QDate D(int day) { return QDate(2026, 12, day); }

// A day with hits of arrows hit and the rest of them missed, and a comment.
HandMadeDay Day(int hits, int arrows, const QStringList& comment) {
  // Day(1, 3, ...) is "○××", which shows up in a match as the rate 33. Hits must not exceed
  // arrows, since the misses are their difference.
  return HandMadeDay(QString(hits, u'○') + QString(arrows - hits, u'×')).Comment(comment);
}

// Each match as "date rate lines".
QStringList Texts(const std::vector<CommentMatch>& matches) {
  QStringList texts;
  for (const CommentMatch& match : matches)
    texts.append(QStringLiteral("%1 %2 %3")
                     .arg(match.date.toString(Qt::ISODate))
                     .arg(match.rate)
                     .arg(match.lines));
  return texts;
}

}  // namespace

class CommentSearchTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void finds_data();
  void finds();
  void placesAsWritten_data();
  void placesAsWritten();
  void followsTheHistory();

 private:
  void WriteDay(QDate date, const HandMadeDay& day) const {
    WriteWholeFile(DayFilePath(folder(), date), day.File());
  }
  QString folder() const { return dir_.path() + u'/'; }

  // Filled once by initTestCase() and only read afterwards, so the rows of finds() do not depend
  // on each other.
  QTemporaryDir dir_;
};

void CommentSearchTest::initTestCase() {
  WriteDay(D(1), Day(1, 2, {"ＡＢＣの練習", "離れが緩む"}));
  WriteDay(D(2), Day(3, 4, {"abc とカナ"}));
  WriteDay(D(3), Day(0, 4, {"ｶﾅ書きのメモ", "矢が7時に集まった。肘を張りすぎ", "た。"}));
  WriteDay(D(4), Day(2, 3, {}));
  // A paragraph that the comment box wrapped into two display lines, and a last line.
  WriteDay(D(5),
           Day(1, 3, {"今日は左手の押しが弱く、矢が前に集まったので", "手の内を直した。", "Abc"}));
  // The glove written in each kind of kana.
  WriteDay(D(6), Day(2, 4, {"ユガケを新調"}));
  WriteDay(D(7), Day(4, 4, {"ﾕｶﾞｹの紐"}));
  WriteDay(D(8), Day(0, 4, {"ゆがけを干す"}));
}

void CommentSearchTest::finds_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("matches");

  // The rates come from the hits and arrows written above: 1 of 3, 3 of 4 and 1 of 2.
  const QStringList abc{"2026-12-05 33 Abc", "2026-12-02 75 abc とカナ",
                        "2026-12-01 50 ＡＢＣの練習"};
  QTest::newRow("upper case finds lower, mixed and full width") << "ABC" << abc;
  QTest::newRow("full width finds half width") << "ａｂｃ" << abc;
  const QStringList kana{"2026-12-03 0 ｶﾅ書きのメモ", "2026-12-02 75 abc とカナ"};
  QTest::newRow("half-width kana finds katakana") << "ｶﾅ" << kana;
  QTest::newRow("katakana finds half-width kana") << "カナ" << kana;
  QTest::newRow("full-width digit finds ASCII")
      << "７時" << QStringList{"2026-12-03 0 矢が7時に集まった。肘を張りすぎ"};
  // On the 3rd the text stands in the second line and again in the third. A day gives one match,
  // with the first of them.
  QTest::newRow("the first line that matches")
      << "た。"
      << QStringList{"2026-12-05 33 手の内を直した。",
                     "2026-12-03 0 矢が7時に集まった。肘を張りすぎ"};
  QTest::newRow("in the second line of a wrapped paragraph")
      << "手の内" << QStringList{"2026-12-05 33 手の内を直した。"};
  // "たので" ends one display line and "手の" begins the next. The match must be found although neither
  // line holds it alone, and it then carries both lines, joined by a line break.
  QTest::newRow("across the wrap: both lines")
      << "たので手の"
      << QStringList{
             "2026-12-05 33 今日は左手の押しが弱く、矢が前に集まったので\n手の内を直した。"};
  // In half width the voiced sound takes two characters, ｶ and ﾞ, which have to be read as the
  // single ガ before the kinds of kana can agree.
  const QStringList glove{"2026-12-08 0 ゆがけを干す", "2026-12-07 100 ﾕｶﾞｹの紐",
                          "2026-12-06 50 ユガケを新調"};
  QTest::newRow("hiragana finds katakana of either width") << "ゆがけ" << glove;
  QTest::newRow("katakana finds hiragana") << "ユガケ" << glove;
  QTest::newRow("half-width katakana finds both") << "ﾕｶﾞｹ" << glove;
  QTest::newRow("no match") << "弓返り" << QStringList{};
  // An empty text is contained in every line, but must not list every day.
  QTest::newRow("nothing typed") << "" << QStringList{};
}

void CommentSearchTest::finds() {
  QFETCH(QString, text);
  QFETCH(QStringList, matches);
  PracticeHistory history(folder());
  // Refresh() has to come before Update(): the search sees only what the history already holds.
  history.Refresh();
  CommentSearch search;
  search.Update(history);
  QCOMPARE(Texts(search.Find(text)), matches);
}

void CommentSearchTest::placesAsWritten_data() {
  QTest::addColumn<QString>("lines");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("places");  // start and length of each

  // Places count characters of the text as it was written, not of the form used to compare: three
  // characters are searched, but the place covers four, from index 3.
  QTest::newRow("half-width kana: its four characters") << "新しいﾕｶﾞｹの紐"
                                                        << "ゆがけ" << QList<int>{3, 4};
  // Two places, each as start and length: 1 and 3, then 5 and 3.
  QTest::newRow("every place") << "xＡＢＣyabc"
                               << "abc" << QList<int>{1, 3, 5, 3};
  // The line break at index 6 belongs to the place: four characters are searched, five are
  // covered.
  QTest::newRow("across a line break") << "集まったので\n手の内"
                                       << "たので手" << QList<int>{3, 5};
  // The single sign ㍻ compares as two characters, yet the place must stay one character long to
  // fit the text.
  QTest::newRow("one character for two") << "㍻の記録"
                                         << "平成" << QList<int>{0, 1};
  QTest::newRow("none") << "離れ"
                        << "弓" << QList<int>{};
  // As with Find(), nothing searched gives no place.
  QTest::newRow("nothing searched") << "離れ"
                                    << "" << QList<int>{};
}

void CommentSearchTest::placesAsWritten() {
  QFETCH(QString, lines);
  QFETCH(QString, text);
  QFETCH(QList<int>, places);
  QList<int> found;
  for (const TextSpan& place : PlacesIn(lines, text))
    found << int(place.start) << int(place.length);
  QCOMPARE(found, places);
}

void CommentSearchTest::followsTheHistory() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  WriteWholeFile(DayFilePath(folder, D(1)), Day(1, 1, {"弦音"}).File());
  WriteWholeFile(DayFilePath(folder, D(2)), Day(0, 1, {"弦音が冴えない"}).File());
  PracticeHistory history(folder);
  CommentSearch search;
  search.Update(history);  // not filled yet: nothing to find
  QCOMPARE(Texts(search.Find("弦音")), QStringList{});

  history.Refresh();
  search.Update(history);
  QCOMPARE(Texts(search.Find("弦音")),
           (QStringList{"2026-12-02 0 弦音が冴えない", "2026-12-01 100 弦音"}));

  // As the window does: write the file, then tell the history.
  const auto write = [&](QDate date, int hits, int arrows, const QStringList& comment) {
    WriteWholeFile(DayFilePath(folder, date), Day(hits, arrows, comment).File());
    // The history gets the record and the comment directly, so the next Update() sees the day
    // without a Refresh().
    history.DayWritten(date, Day(hits, arrows, comment).record(), comment);
  };
  // The 2nd already has a comment, which is replaced and not found a second time; the 3rd is a new
  // day.
  write(D(2), 1, 2, {"冴えた弦音"});
  write(D(3), 2, 2, {"弦音よし"});
  search.Update(history);
  QCOMPARE(
      Texts(search.Find("弦音")),
      (QStringList{"2026-12-03 100 弦音よし", "2026-12-02 50 冴えた弦音", "2026-12-01 100 弦音"}));

  // Two kinds of change at once: the 2nd is erased in the history and in the folder, while the
  // file of the 1st changes without the history being told, so that only Refresh() can notice it.
  history.DayErased(D(2));
  QFile::remove(DayFilePath(folder, D(2)));
  WriteWholeFile(DayFilePath(folder, D(1)), Day(0, 3, {"changed elsewhere"}).File());
  history.Refresh();
  search.Update(history);
  // The old comment of the 1st must no longer be found; only the 3rd still has the word.
  QCOMPARE(Texts(search.Find("弦音")), QStringList{"2026-12-03 100 弦音よし"});
  QCOMPARE(Texts(search.Find("CHANGED")), QStringList{"2026-12-01 0 changed elsewhere"});
}

QTEST_GUILESS_MAIN(CommentSearchTest)
#include "test_comment_search.moc"
