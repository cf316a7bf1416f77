/*
 * Checks the counting of a day's results and the Japanese texts made from the counts. Each row
 * fills a whole array of arrow results, which passes through CountDayStatistics and then
 * StatisticsTexts; the row holds the expected rate and the four texts in the order total, hits,
 * misses, percent.
 */
#include <QTest>

#include "practice/day_statistics.h"

using HitArray = std::array<std::int32_t, ArrowCount>;
// Lets QTest carry the array through a table column and QFETCH.
Q_DECLARE_METATYPE(HitArray)

class DayStatisticsTest : public QObject {
  Q_OBJECT
 private slots:
  void countsAndTexts_data();
  void countsAndTexts();
};

namespace {

// The first arrows take the given results, the rest `rest`.
HitArray Results(std::initializer_list<std::int32_t> first, std::int32_t rest = arNone) {
  // The array starts uninitialized, so fill comes first. std::copy checks no bounds: `first` may
  // hold at most ArrowCount values.
  HitArray hit;
  hit.fill(rest);
  std::copy(first.begin(), first.end(), hit.begin());
  return hit;
}

}  // namespace

void DayStatisticsTest::countsAndTexts_data() {
  QTest::addColumn<HitArray>("hit");
  QTest::addColumn<int>("rate");  // -1: no rate
  QTest::addColumn<QStringList>("texts");

  QTest::newRow("fresh day") << Results({}) << -1
                             << QStringList{"総本数：0本", "的中数：0本", "外れ数：0本",
                                            "的中率：0％"};
  QTest::newRow("all hits") << Results({}, arHit) << 100
                            << QStringList{"総本数：200本", "的中数：200本", "外れ数：0本",
                                           "的中率：100％"};
  // Faults are counted among the misses in the texts.
  QTest::newRow("one hit, two faults")
      << Results({arFault, arHit, arFault}) << 33
      << QStringList{"総本数：3本", "的中数：1本", "外れ数：2本", "的中率：33％"};
  QTest::newRow("two hits of three truncate")
      << Results({arHit, arMiss, arHit}) << 66
      << QStringList{"総本数：3本", "的中数：2本", "外れ数：1本", "的中率：66％"};
  // 199 of 200 is 99.5%, which rounding would show as 100 despite the miss.
  QTest::newRow("199 hits of 200 truncate")
      << Results({arMiss}, arHit) << 99
      << QStringList{"総本数：200本", "的中数：199本", "外れ数：1本", "的中率：99％"};
  QTest::newRow("only faults") << Results({arFault, arFault}) << 0
                               << QStringList{"総本数：2本", "的中数：0本", "外れ数：2本",
                                              "的中率：0％"};
  // The 7 and the -1 drop out of the total as well, leaving 198 arrows with one miss: 197 of 198
  // is 99.49%.
  QTest::newRow("out-of-range values are not entered")
      << Results({7, arHit, -1, arMiss}, arHit) << 99
      << QStringList{"総本数：198本", "的中数：197本", "外れ数：1本", "的中率：99％"};
  QTest::newRow("only out-of-range values")
      << Results({}, 7) << -1
      << QStringList{"総本数：0本", "的中数：0本", "外れ数：0本", "的中率：0％"};
}

void DayStatisticsTest::countsAndTexts() {
  QFETCH(HitArray, hit);
  QFETCH(int, rate);
  QFETCH(QStringList, texts);

  const DayStatistics statistics = CountDayStatistics(hit);
  // The rate is asked for only when arrows were counted; -1 keeps an empty day apart from a real
  // rate of 0.
  QCOMPARE(statistics.arrows > 0 ? statistics.rate() : -1, rate);
  const DayStatisticsTexts shown = StatisticsTexts(statistics);
  QCOMPARE((QStringList{shown.all, shown.hits, shown.misses, shown.percent}), texts);
}

QTEST_GUILESS_MAIN(DayStatisticsTest)
#include "test_day_statistics.moc"
