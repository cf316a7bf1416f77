/*
 * Checks the three-way merge of a day: base is what both sides started from, file and window are
 * the two later versions. A row of merge_data gives these three, the merged version expected and
 * the arrows on which the sides disagree; merge feeds them to MergeDay and compares arrows,
 * comment and disagreements separately. Where both sides changed one arrow differently, the merged
 * day holds the file's arrow and its number is reported. TakeArrow, tested on its own, puts the
 * window's arrow in its place.
 */
#include <QTest>

#include "common/recorded_days.h"
#include "practice/day_merge.h"

// Lets a DayVersion travel in the QVariant behind addColumn and QFETCH. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(DayVersion)

namespace {

DayVersion Version(const HandMadeDay& day, const QStringList& comment = {}) {
  return {day.record(), comment};
}

// The arrows 1, 2, ... of the list as the user counts them.
QList<int> ArrowNumbers(const std::vector<int>& arrows) {
  // Indices start at 0, so {1, 2} becomes {2, 3}, the form the rows expect.
  QList<int> numbers;
  for (const int arrow : arrows) numbers.append(arrow + 1);
  return numbers;
}

const QPoint Centre(164, 160);
const QPoint Left(120, 160);

}  // namespace

class DayMergeTest : public QObject {
  Q_OBJECT
 private slots:
  void merge_data();
  void merge();
  void pickedArrowIsTakenWhole();
};

void DayMergeTest::merge_data() {
  QTest::addColumn<DayVersion>("base");
  QTest::addColumn<DayVersion>("file");
  QTest::addColumn<DayVersion>("window");
  QTest::addColumn<DayVersion>("merged");
  QTest::addColumn<QList<int>>("disagreements");

  const QStringList practice{QStringLiteral("稽古")};
  const QStringList dojo{QStringLiteral("道場で"), QStringLiteral("八射")};
  const QStringList home{QStringLiteral("家で巻藁")};
  const DayVersion cleared;

  QTest::newRow("nothing changed")
      << Version(HandMadeDay("○×"), practice) << Version(HandMadeDay("○×"), practice)
      << Version(HandMadeDay("○×"), practice) << Version(HandMadeDay("○×"), practice)
      << QList<int>{};
  QTest::newRow("only the window changed")
      << Version(HandMadeDay("○×")) << Version(HandMadeDay("○×"))
      << Version(HandMadeDay("○○×"), home) << Version(HandMadeDay("○○×"), home) << QList<int>{};
  QTest::newRow("only the file changed")
      << Version(HandMadeDay("○×")) << Version(HandMadeDay("○××"), dojo)
      << Version(HandMadeDay("○×")) << Version(HandMadeDay("○××"), dojo) << QList<int>{};
  QTest::newRow("different arrows on each side")
      << Version(HandMadeDay("○×")) << Version(HandMadeDay("○×○")) << Version(HandMadeDay("○×・失"))
      << Version(HandMadeDay("○×○失")) << QList<int>{};
  QTest::newRow("the same change on both sides")
      << Version(HandMadeDay("○")) << Version(HandMadeDay("××"), home)
      << Version(HandMadeDay("××"), home) << Version(HandMadeDay("××"), home) << QList<int>{};
  // Arrow 2 went from × to ○ in the file and to 失 in the window, and arrow 3 from nothing to 失 and
  // ×: both disagree and keep the file's result. Arrow 4 was entered in the window only, so its 失
  // is taken without a disagreement.
  QTest::newRow("one arrow changed each its own way")
      << Version(HandMadeDay("○×")) << Version(HandMadeDay("○○失"))
      << Version(HandMadeDay("○失×失")) << Version(HandMadeDay("○○失失")) << QList<int>{2, 3};
  QTest::newRow("a position moved and a result changed are one arrow")
      << Version(HandMadeDay("○").Shot(0, Centre)) << Version(HandMadeDay("○").Shot(0, Left))
      << Version(HandMadeDay("×").Shot(0, Centre)) << Version(HandMadeDay("○").Shot(0, Left))
      << QList<int>{1};
  QTest::newRow("a position on one side, a result on another arrow")
      << Version(HandMadeDay("○○")) << Version(HandMadeDay("○○").Shot(0, Centre))
      << Version(HandMadeDay("○失")) << Version(HandMadeDay("○失").Shot(0, Centre)) << QList<int>{};
  QTest::newRow("a mark shown on one side only")
      << Version(HandMadeDay("○").Shot(0, Centre, false))
      << Version(HandMadeDay("○").Shot(0, Centre, false))
      << Version(HandMadeDay("○").Shot(0, Centre, true))
      << Version(HandMadeDay("○").Shot(0, Centre, true)) << QList<int>{};
  // Clearing an arrow is a change like any other: the window cleared arrows 2 and 3, which the
  // file left as in the base, while arrow 4, new in the file, stays.
  QTest::newRow("an arrow cleared in the window")
      << Version(HandMadeDay("○×○")) << Version(HandMadeDay("○×○○")) << Version(HandMadeDay("○"))
      << Version(HandMadeDay("○・・○")) << QList<int>{};
  QTest::newRow("both comments changed: the file's first")
      << Version(HandMadeDay("○"), practice) << Version(HandMadeDay("○"), dojo)
      << Version(HandMadeDay("○"), home)
      << Version(HandMadeDay("○"), dojo + QStringList{CommentSeparator} + home) << QList<int>{};
  QTest::newRow("comment emptied in the window, the file's kept")
      << Version(HandMadeDay("○"), practice) << Version(HandMadeDay("○"), practice)
      << Version(HandMadeDay("○")) << Version(HandMadeDay("○")) << QList<int>{};
  QTest::newRow("without a base: each side's own arrows taken")
      << cleared << Version(HandMadeDay("○○"), dojo) << Version(HandMadeDay("・・××"), home)
      << Version(HandMadeDay("○○××"), dojo + QStringList{CommentSeparator} + home) << QList<int>{};
  // Against an empty base both sides changed arrow 1 to the same ○, which is no disagreement. Only
  // arrow 2 differs, and the window's comment stands alone because the file has none.
  QTest::newRow("without a base: both entered an arrow differently")
      << cleared << Version(HandMadeDay("○○")) << Version(HandMadeDay("○×"), home)
      << Version(HandMadeDay("○○"), home) << QList<int>{2};
}

void DayMergeTest::merge() {
  QFETCH(DayVersion, base);
  QFETCH(DayVersion, file);
  QFETCH(DayVersion, window);
  QFETCH(DayVersion, merged);
  QFETCH(QList<int>, disagreements);

  const DayMerge merge = MergeDay(base, file, window);

  QVERIFY(SameArrows(merge.merged.record, merged.record));
  QCOMPARE(merge.merged.comment, merged.comment);
  QCOMPARE(ArrowNumbers(merge.disagreements), disagreements);
  // The flag stays clear even in rows where the merged day differs from the file's.
  QVERIFY(!merge.merged.record.DayModified);
}

void DayMergeTest::pickedArrowIsTakenWhole() {
  DayRecord merged = HandMadeDay("○").Shot(0, {164, 160}, false).record();
  // The two arrows differ in result, position and the last flag, so taking only part of the arrow
  // would leave a mix. No other arrow is entered, which lets whole records be compared.
  const DayRecord window = HandMadeDay("×").Shot(0, {120, 100}, true).record();

  TakeArrow(merged, window, 0);

  QVERIFY(SameArrows(merged, window));
}

QTEST_GUILESS_MAIN(DayMergeTest)
#include "test_day_merge.moc"
