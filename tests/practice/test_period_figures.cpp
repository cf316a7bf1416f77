/*
 * Checks the figures worked out from the recorded days of a period: tallies, runs, rounds,
 * position groups with centre, clock and spread, and the trend over time. Hand-made days are
 * written as short strings and turned into records, then passed to the calculation whole and, in
 * some tests, also in the reduced form kept for long records; the two must agree. Spreads, being
 * medians, are also compared with a plain sort over random days drawn from fixed seeds. One test
 * keeps spreads from step to step while days change, so there the order of edits and calculations
 * matters.
 */
#include <QLineF>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "common/recorded_days.h"
#include "practice/figures_day.h"
#include "practice/figures_json.h"
#include "practice/monthly_positions.h"
#include "practice/period_figures.h"
#include "practice/practice_history.h"

namespace {

// A shown position of an arrow (1 to 200), or a position kept but not shown.
struct Shot {
  // Counted from 1; Recorded takes off 1 for the record's index.
  int arrow;
  // Pixels, with y growing downwards; the tests take (164, 160) as the target's centre.
  int x;
  int y;
  bool shown = true;
};

// A hand-made day. results: one character an arrow from arrow 1 on, ○ × 失, "-" not
// entered, a digit for that stored value; blanks between rounds are for the eye.
struct TestDay {
  QDate date;
  QString results;
  QList<Shot> shots = {};
};
using TestDays = QList<TestDay>;

QDate D(int month, int day) { return QDate(2026, month, day); }

RecordedDay Recorded(const TestDay& day) {
  HandMadeDay made(day.results);
  for (const Shot& shot : day.shots) made.Shot(shot.arrow - 1, {shot.x, shot.y}, shot.shown);
  return made.Recorded(day.date);
}

PeriodFigures Figures(QDate first, QDate last, const TestDays& testDays) {
  std::vector<RecordedDay> days;
  for (const TestDay& day : testDays) days.push_back(Recorded(day));
  return FiguresOfPeriod(first, last, days);
}

// The same from the days kept as FiguresDay, as the commands keep a long record.
PeriodFigures FiguresOfFiguresDays(QDate first, QDate last, const TestDays& testDays) {
  std::vector<FiguresDay> days;
  // Each FiguresDay is made from a temporary RecordedDay, so it has to hold its own data.
  for (const TestDay& day : testDays) days.emplace_back(Recorded(day));
  return FiguresOfPeriod(first, last, days);
}

// A day of random arrows: results, now and then a stored value that is no result, and
// positions about a centre that wanders from day to day, most of them shown.
RecordedDay RandomDay(QDate date, std::mt19937& random) {
  DayRecord record;
  // Arrows past the number drawn below keep the cleared state.
  record.ClearArrows();
  const int arrows = std::uniform_int_distribution(0, ArrowCount)(random);
  // Weights out of 22: a 1 is drawn for 12 of 22 arrows, a 4 for one; the 4 is then stored as 7,
  // which is no result.
  std::discrete_distribution<int> result({1, 12, 6, 2, 1});
  // Up to 30 pixels to either side, one full swing in about 628 days (2π / 0.01), so days far
  // apart have different centres.
  const double wander = 30 * std::sin(date.toJulianDay() * 0.01);
  std::normal_distribution<double> offset(0, 25);
  for (int i = 0; i < arrows; ++i) {
    const int drawn = result(random);
    record.Hit[i] = drawn == 4 ? 7 : drawn;
    if (random() % 8 == 0) continue;
    // Held at 0 or above, since a negative coordinate means no position, as with arrow 8 in
    // figuresAndJson_data.
    record.HittingX[i] = std::max(0, int(164 + wander + offset(random)));
    record.HittingY[i] = std::max(0, int(160 + offset(random)));
    record.HittingShow[i] = random() % 10 != 0;
  }
  return RecordedDay(date, record, {});
}

// The median distance from the mean position, the plain way: all distances, sorted.
double SortedMedian(const std::vector<QPoint>& points) {
  // points must not be empty: its size is a divisor here and gives the index n - 1 below.
  double x = 0;
  double y = 0;
  for (const QPoint point : points) {
    x += point.x();
    y += point.y();
  }
  const QPointF centre(x / double(points.size()), y / double(points.size()));
  std::vector<double> distances;
  for (const QPoint point : points) {
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    distances.push_back(std::sqrt(dx * dx + dy * dy));
  }
  std::sort(distances.begin(), distances.end());
  const size_t n = distances.size();
  // With n = 6 the places 2 and 3 are averaged; with n = 5 both are place 2, so the middle
  // distance stands.
  return (distances[(n - 1) / 2] + distances[n / 2]) / 2;
}

// Pieces of the JSON that many rows share.
const QByteArray NoArrows = R"({"arrows": 0, "hits": 0, "rate": 0})";
// Without positions only the count is a number; the rest is null, which sets it apart from a group
// with spread 0.
const QByteArray NoPositions =
    R"("positions": {"count": 0, "centre": null, "offset_px": null, "offset_cm": null, )"
    R"("clock": null, "spread_px": null, "spread_cm": null})";

// Six positions about (200, 130), 12, 13, 5, 5, 5 and 6 pixels from it; arrows 1-4 hit.
const QList<Shot> SixShots{{1, 212, 130}, {2, 188, 135}, {3, 200, 125},
                           {4, 204, 133}, {5, 196, 133}, {6, 200, 124}};

}  // namespace

// QTest columns and QFETCH pass values through the meta-type system, which needs these types
// declared outside any namespace and before their first use.
Q_DECLARE_METATYPE(TestDays)
Q_DECLARE_METATYPE(TrendStep)
Q_DECLARE_METATYPE(QList<HitTally>)

class PeriodFiguresTest : public QObject {
  Q_OBJECT
 private slots:
  void figuresAndJson_data();
  void figuresAndJson();
  void positionsSplitByResultAndArrow();
  void spreadOfALongPeriod_data();
  void spreadOfALongPeriod();
  void spreadsAgreeWithSortedMedians_data();
  void spreadsAgreeWithSortedMedians();
  void keptSpreadsFollowChangedDays_data();
  void keptSpreadsFollowChangedDays();
  void clockDirection_data();
  void clockDirection();
  void trendSteps_data();
  void trendSteps();
  void movingAverage_data();
  void movingAverage();
  void positionsMonthByMonth();
};

// Rates are cut, not rounded: 4 of 6 is 66 and 8 of 9 is 88.
void PeriodFiguresTest::figuresAndJson_data() {
  QTest::addColumn<TestDays>("days");
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");
  QTest::addColumn<QByteArray>("json");

  QTest::newRow("a period without days")
      << TestDays{} << D(12, 1) << D(12, 31)
      << R"({"from": "2026-12-01", "to": "2026-12-31", "days": 0, "arrows": 0, "hits": 0, )"
         R"("misses": 0, "faults": 0, "rate": 0, "by_arrow": [)" +
             NoArrows + ", " + NoArrows + ", " + NoArrows + ", " + NoArrows +
             R"(], "rounds": 0, "rounds_by_hits": [0, 0, 0, 0, 0], "all_hit_rounds": 0, )"
             R"("longest_run": {"hits": 0, "date": null}, )" +
             NoPositions + R"(, "skipped_files": 0})";
  // Four hits in six arrows; the two misses include the one 失. Only the first four arrows make a
  // round, with two hits, so rounds_by_hits counts it at place 2. Arrows 5 and 6 go to the first
  // and second arrow of the round.
  QTest::newRow("a partial round is no round; 失 is a miss")
      << TestDays{{D(12, 1), "○○×失 ○○"}} << D(12, 1) << D(12, 1)
      << R"({"from": "2026-12-01", "to": "2026-12-01", "days": 1, "arrows": 6, "hits": 4, )"
         R"("misses": 2, "faults": 1, "rate": 66, "by_arrow": [)"
         R"({"arrows": 2, "hits": 2, "rate": 100}, {"arrows": 2, "hits": 2, "rate": 100}, )"
         R"({"arrows": 1, "hits": 0, "rate": 0}, {"arrows": 1, "hits": 0, "rate": 0}], )"
         R"("rounds": 1, "rounds_by_hits": [0, 0, 1, 0, 0], "all_hit_rounds": 0, )"
         R"("longest_run": {"hits": 2, "date": "2026-12-01"}, )" +
             NoPositions + R"(, "skipped_files": 0})";
  // Runs go on across rounds: four hits and the next two give 6, and after the 失 one and four give
  // only 5.
  QTest::newRow("皆中, and 失 ends a run")
      << TestDays{{D(12, 2), "○○○○ ○○失○ ○○○○"}} << D(12, 1) << D(12, 31)
      << R"({"from": "2026-12-01", "to": "2026-12-31", "days": 1, "arrows": 12, "hits": 11, )"
         R"("misses": 1, "faults": 1, "rate": 91, "by_arrow": [)"
         R"({"arrows": 3, "hits": 3, "rate": 100}, {"arrows": 3, "hits": 3, "rate": 100}, )"
         R"({"arrows": 3, "hits": 2, "rate": 66}, {"arrows": 3, "hits": 3, "rate": 100}], )"
         R"("rounds": 3, "rounds_by_hits": [0, 0, 0, 1, 2], "all_hit_rounds": 2, )"
         R"("longest_run": {"hits": 6, "date": "2026-12-02"}, )" +
             NoPositions + R"(, "skipped_files": 0})";
  // 12/3 has runs of 3 and 2, and 12/5 another of 3, so the earlier date is kept. The value 7 on
  // 12/4 is no entered arrow, which leaves two days. The gap on 12/3 also keeps its first four
  // arrows from being a round; the one round is that of 12/5.
  QTest::newRow(
      "an arrow not entered ends a run; the earliest longest run; a day without "
      "entered arrows")
      << TestDays{{D(12, 3), "○○○- ○○"}, {D(12, 4), "7"}, {D(12, 5), "×○○○"}} << D(12, 3)
      << D(12, 5)
      << R"({"from": "2026-12-03", "to": "2026-12-05", "days": 2, "arrows": 9, "hits": 8, )"
         R"("misses": 1, "faults": 0, "rate": 88, "by_arrow": [)"
         R"({"arrows": 3, "hits": 2, "rate": 66}, {"arrows": 3, "hits": 3, "rate": 100}, )"
         R"({"arrows": 2, "hits": 2, "rate": 100}, {"arrows": 1, "hits": 1, "rate": 100}], )"
         R"("rounds": 1, "rounds_by_hits": [0, 0, 0, 1, 0], "all_hit_rounds": 0, )"
         R"("longest_run": {"hits": 3, "date": "2026-12-03"}, )" +
             NoPositions + R"(, "skipped_files": 0})";
  // Arrow 7 has a position that is not shown, arrow 8 the show flag without a position.
  QTest::newRow("positions: centre, offset, clock and the median of an even count")
      << TestDays{{D(12, 6), "○○○○ ××○○", SixShots + QList<Shot>{{7, 10, 10, false}, {8, -1, 5}}}}
      << D(12, 6) << D(12, 6)
      << QByteArray(
             R"({"from": "2026-12-06", "to": "2026-12-06", "days": 1, "arrows": 8, "hits": 6, )"
             R"("misses": 2, "faults": 0, "rate": 75, "by_arrow": [)"
             R"({"arrows": 2, "hits": 1, "rate": 50}, {"arrows": 2, "hits": 1, "rate": 50}, )"
             R"({"arrows": 2, "hits": 2, "rate": 100}, {"arrows": 2, "hits": 2, "rate": 100}], )"
             R"("rounds": 2, "rounds_by_hits": [0, 0, 1, 0, 1], "all_hit_rounds": 1, )"
             R"("longest_run": {"hits": 4, "date": "2026-12-06"}, )"
             R"("positions": {"count": 6, "centre": {"x": 200.0, "y": 130.0}, "offset_px": 46.9, )"
             R"("offset_cm": 8.4, "clock": 2, "spread_px": 5.5, "spread_cm": 1.0}, )"
             R"("skipped_files": 0})");
  // An offset of length 0 has no direction, hence the null clock, while the spread of a single
  // position is a plain 0.
  QTest::newRow("a lone position at the target's centre: no offset, no clock")
      << TestDays{{D(12, 7), "○", {{1, 164, 160}}}} << D(12, 7) << D(12, 7)
      << R"({"from": "2026-12-07", "to": "2026-12-07", "days": 1, "arrows": 1, "hits": 1, )"
         R"("misses": 0, "faults": 0, "rate": 100, "by_arrow": [)"
         R"({"arrows": 1, "hits": 1, "rate": 100}, )" +
             NoArrows + ", " + NoArrows + ", " + NoArrows +
             R"(], "rounds": 0, "rounds_by_hits": [0, 0, 0, 0, 0], "all_hit_rounds": 0, )"
             R"("longest_run": {"hits": 1, "date": "2026-12-07"}, )"
             R"("positions": {"count": 1, "centre": {"x": 164.0, "y": 160.0}, )"
             R"("offset_px": 0.0, "offset_cm": 0.0, "clock": null, "spread_px": 0.0, )"
             R"("spread_cm": 0.0}, "skipped_files": 0})";
}

// The row with six positions works out like this. Their mean is (200, 130), which lies (36, -30)
// from the target's centre, so the offset is √2196 = 46.9 pixels and the direction 50° from
// straight up, which rounds to 2 o'clock. The sorted distances 5, 5, 5, 6, 12, 13 give the median
// (5 + 6) / 2 = 5.5. Arrows 7 and 8 add nothing, the one not shown, the other without a position.
void PeriodFiguresTest::figuresAndJson() {
  QFETCH(TestDays, days);
  QFETCH(QDate, first);
  QFETCH(QDate, last);
  QFETCH(QByteArray, json);

  QCOMPARE(FiguresJson(Figures(first, last, days), 0), json);
  // The same text must come from the reduced days, so whatever these figures need from a day has
  // to survive in FiguresDay.
  QCOMPARE(FiguresJson(FiguresOfFiguresDays(first, last, days), 0), json);
}

void PeriodFiguresTest::positionsSplitByResultAndArrow() {
  // Arrows 1-4 hit, 5 and 6 miss, 7 is not entered; 1 and 5 are 1本目, 2 and 6 2本目.
  const PeriodPositions positions =
      Figures(D(12, 6), D(12, 6), {{D(12, 6), "○○○○ ××", SixShots + QList<Shot>{{7, 10, 10}}}})
          .positions;
  // Arrow 7 has no result but its position is shown, so it counts among all and by arrow, not
  // among hits or misses.
  QCOMPARE(positions.all.count, 7);
  QCOMPARE(positions.hits.count, 4);
  QCOMPARE(positions.hits.centre, QPointF(201, 130.75));
  // Distances 11.03, 13.68, 5.84 and 3.75: the mean of 5.84 and 11.03.
  QCOMPARE(positions.hits.spread, (std::hypot(1, 5.75) + std::hypot(11, 0.75)) / 2);
  QCOMPARE(positions.misses.count, 2);
  QCOMPARE(positions.misses.centre, QPointF(198, 128.5));
  // The centre lies (34, -31.5) from the target's, 47° from straight up: 1.57 hours, rounded to 2.
  // The 0 stands for a missing clock and can match no hour.
  QCOMPARE(positions.misses.clock.value_or(0), 2);
  QCOMPARE(positions.byArrow[0].count, 2);
  QCOMPARE(positions.byArrow[0].centre, QPointF(204, 131.5));
  QCOMPARE(positions.byArrow[1].centre, QPointF(194, 129.5));
  QCOMPARE(positions.byArrow[2].count, 2);
  QCOMPARE(positions.byArrow[2].centre, QPointF(105, 67.5));
  QCOMPARE(positions.byArrow[3].count, 1);
  QCOMPARE(positions.byArrow[3].spread, 0.0);
}

void PeriodFiguresTest::spreadOfALongPeriod_data() {
  QTest::addColumn<int>("farEvery");  // every n-th day lies far out; 0: none

  // A long period is measured against a sample of its days first (every third day of
  // these); the median must not depend on how well the sample stands for the rest.
  QTest::newRow("days alike") << 0;
  // Far days fall on d = 0, 3, 6 and so on, in step with a sample of every third day, so the
  // sample holds either far days alone or none of them.
  QTest::newRow("every third day far out") << 3;
}

void PeriodFiguresTest::spreadOfALongPeriod() {
  QFETCH(int, farEvery);

  // 400 days of 1 to 12 positions in a spiral about (150, 170); the far days have theirs
  // some 100 pixels out.
  TestDays days;
  std::vector<QPointF> all;
  for (int d = 0; d < 400; ++d) {
    const bool far = farEvery > 0 && d % farEvery == 0;
    TestDay day{QDate(2025, 1, 1).addDays(d), QString(12, u'○')};
    for (int arrow = 1; arrow <= 1 + d % 12; ++arrow) {
      const double angle = d * 0.7 + arrow * 2.1;
      // Near days lie 5 to 27 pixels out and far days 95 to 117, so no coordinate falls below 0.
      const double radius = (far ? 95 : 5) + (d * 13 + arrow * 7) % 23;
      day.shots.append(
          {arrow, 150 + int(radius * std::cos(angle)), 170 + int(radius * std::sin(angle))});
      // The stored whole numbers are taken, not the exact spiral, so both ways measure the same
      // points.
      all.emplace_back(day.shots.back().x, day.shots.back().y);
    }
    days.append(day);
  }
  // The median the slow way: every distance, sorted.
  QPointF centre;
  for (const QPointF& point : all) centre += point / double(all.size());
  std::vector<double> distances;
  for (const QPointF& point : all) distances.push_back(QLineF(centre, point).length());
  std::sort(distances.begin(), distances.end());
  const size_t n = distances.size();
  const double median = (distances[(n - 1) / 2] + distances[n / 2]) / 2;

  const PositionFigures figures = Figures(days.front().date, days.back().date, days).positions.all;
  QCOMPARE(figures.count, int(n));
  QCOMPARE(figures.spread, median);
}

void PeriodFiguresTest::spreadsAgreeWithSortedMedians_data() {
  QTest::addColumn<int>("dayCount");
  // A fixed seed gives the same days in each run with one standard library; another may draw
  // others, which does no harm, as no expected number is written down.
  QTest::addColumn<unsigned>("seed");
  QTest::newRow("a day") << 1 << 1u;
  QTest::newRow("a month") << 30 << 2u;
  QTest::newRow("three years: measured against a sample first") << 1100 << 3u;
  QTest::newRow("three years, other arrows") << 1100 << 4u;
}

// Every group's spread, of random days, from the days whole and kept as FiguresDay.
void PeriodFiguresTest::spreadsAgreeWithSortedMedians() {
  QFETCH(int, dayCount);
  QFETCH(unsigned, seed);
  std::mt19937 random(seed);
  std::vector<RecordedDay> days;
  std::vector<FiguresDay> figuresDays;
  std::array<std::vector<QPoint>, PositionGroupCount> groups;
  for (int d = 0; d < dayCount; ++d) {
    days.push_back(RandomDay(QDate(2024, 1, 1).addDays(d), random));
    figuresDays.emplace_back(days.back());
    // Refers into days, so it holds only until the next push_back.
    const DayRecord& record = days.back().record();
    for (int i = 0; i < ArrowCount; ++i) {
      if (!record.HasShownPosition(i)) continue;
      const QPoint point(record.HittingX[i], record.HittingY[i]);
      groups[pgAll].push_back(point);
      // An arrow not entered, or with the stored 7, goes to neither hits nor misses, but still to
      // all and to its place in the round.
      if (record.Hit[i] == arHit) groups[pgHits].push_back(point);
      if (record.Hit[i] == arMiss || record.Hit[i] == arFault) groups[pgMisses].push_back(point);
      groups[pgFirstArrow + i % ArrowsPerRound].push_back(point);
    }
  }
  const QDate first = days.front().date();
  const QDate last = days.back().date();
  // The list holds copies for the whole loop, so the pointers taken below stay valid within it.
  for (const PeriodPositions& positions : {FiguresOfPeriod(first, last, days).positions,
                                           FiguresOfPeriod(first, last, figuresDays).positions}) {
    // Relies on pgAll, pgHits and pgMisses being 0, 1 and 2 in this order, with the arrow groups
    // placed from pgFirstArrow on.
    std::array<const PositionFigures*, PositionGroupCount> figures{&positions.all, &positions.hits,
                                                                   &positions.misses};
    for (int k = 0; k < ArrowsPerRound; ++k) figures[pgFirstArrow + k] = &positions.byArrow[k];
    for (int g = 0; g < PositionGroupCount; ++g) {
      QCOMPARE(figures[g]->count, int(groups[g].size()));
      if (!groups[g].empty()) QCOMPARE(figures[g]->spread, SortedMedian(groups[g]));
    }
  }
}

void PeriodFiguresTest::keptSpreadsFollowChangedDays_data() {
  QTest::addColumn<int>("dayCount");
  QTest::addColumn<unsigned>("seed");
  QTest::newRow("a month") << 30 << 5u;
  QTest::newRow("three years: measured against a sample first") << 1100 << 6u;
}

// The figures of a period as the 分析 page keeps them, after each change of the days: one
// day edited, written anew or erased, many days at once, or a day far off the group that
// moves its centre; each time the same as worked out from every day, down to the last bit.
void PeriodFiguresTest::keptSpreadsFollowChangedDays() {
  QFETCH(int, dayCount);
  QFETCH(unsigned, seed);
  std::mt19937 random(seed);
  QTemporaryDir folder;
  PracticeHistory history(folder.path() + u'/');
  history.Refresh();
  const QDate first(2024, 1, 1);
  const QDate last = first.addDays(dayCount - 1);
  const auto randomDate = [&] {
    return first.addDays(std::uniform_int_distribution(0, dayCount - 1)(random));
  };
  const auto edit = [&](QDate date) {
    history.DayEdited(date, RandomDay(date, random).record(), {QStringLiteral("射")});
  };
  // Steps of one or two days leave gaps, so that later edits can add new days as well as change
  // old ones.
  for (int d = 0; d < dayCount; d += 1 + int(random() % 2)) edit(first.addDays(d));
  // Has to live through all steps; a new one each time would have nothing kept to bring up to
  // date.
  KeptSpreads kept;
  for (int step = 0; step < 60; ++step) {
    switch (step % 6) {
      case 0:
      case 1:
        edit(randomDate());
        break;
      case 2:
        history.DayErased(randomDate());
        break;
      case 3:  // more days than are worth looking at one by one
        // 2 edits for a month and 69 for 1100 days (1 + 68); a date can come up twice.
        for (int n = 0; n < 1 + dayCount / 16; ++n) edit(randomDate());
        break;
      case 4: {  // a day of every arrow in a corner
        DayRecord record = RandomDay(randomDate(), random).record();
        // All arrows become misses at (5, 5), which pulls the centres of all, the misses and the
        // arrow groups, while the hits lose the positions this day had among them.
        for (int i = 0; i < ArrowCount; ++i) {
          record.Hit[i] = arMiss;
          record.HittingX[i] = 5;
          record.HittingY[i] = 5;
          record.HittingShow[i] = true;
        }
        history.DayEdited(record.CurrentDate, record, {});
        break;
      }
      default:
        break;  // nothing changed
    }
    const PeriodFigures keptFigures = FiguresOfPeriod(history, first, last, kept);
    const PeriodFigures figures = FiguresOfPeriod(first, last, history.Days(first, last));
    QCOMPARE(FiguresJson(keptFigures, 0), FiguresJson(figures, 0));
    const auto spreads = [](const PeriodPositions& positions) {
      std::vector<double> spreads{positions.all.spread, positions.hits.spread,
                                  positions.misses.spread};
      for (const PositionFigures& arrow : positions.byArrow) spreads.push_back(arrow.spread);
      return spreads;
    };
    // The JSON gives one decimal; this == compares the unrounded doubles exactly, without
    // QCOMPARE's tolerance.
    QVERIFY(spreads(keptFigures.positions) == spreads(figures.positions));
  }
}

void PeriodFiguresTest::clockDirection_data() {
  QTest::addColumn<QPoint>("centre");
  QTest::addColumn<int>("clock");

  // y grows downwards, so this point lies above the target's centre (164, 160). Its angle of 0° is
  // written as 12, not as 0.
  QTest::newRow("straight up") << QPoint(164, 60) << 12;
  QTest::newRow("right") << QPoint(264, 160) << 3;
  QTest::newRow("down") << QPoint(164, 260) << 6;
  QTest::newRow("left") << QPoint(64, 160) << 9;
  QTest::newRow("just left of up") << QPoint(163, 60) << 12;
  // 45° is 1.5 hours, and 315° in the next row is 10.5; a half goes up.
  QTest::newRow("halfway 1 and 2 takes 2") << QPoint(194, 130) << 2;
  QTest::newRow("halfway 10 and 11 takes 11") << QPoint(134, 130) << 11;
  // (30, 20) from the centre is 124° from straight up, 4.1 hours.
  QTest::newRow("low right, 4時") << QPoint(194, 180) << 4;
}

void PeriodFiguresTest::clockDirection() {
  QFETCH(QPoint, centre);
  QFETCH(int, clock);

  const PeriodFigures figures =
      Figures(D(12, 1), D(12, 1), {{D(12, 1), "○", {{1, centre.x(), centre.y()}}}});
  QCOMPARE(figures.positions.all.clock.value_or(0), clock);
}

// A period gets the finest step that needs no more than 31 points: days, then weeks; months take
// the rest and run on to 120 points in the last row.
void PeriodFiguresTest::trendSteps_data() {
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");
  QTest::addColumn<TrendStep>("step");
  QTest::addColumn<int>("points");
  QTest::addColumn<QDate>("firstPointEnd");
  QTest::addColumn<QDate>("lastPointStart");

  QTest::newRow("four days: a point a day")
      << D(12, 1) << D(12, 4) << TrendStep::Day << 4 << D(12, 1) << D(12, 4);
  QTest::newRow("a month of 31 days: a point a day")
      << D(12, 1) << D(12, 31) << TrendStep::Day << 31 << D(12, 1) << D(12, 31);
  // 2026-01-01 is a Thursday, so the first week ends on Sunday 1/4 and the fifth starts on Monday
  // 1/26.
  QTest::newRow("32 days: a point a week, weeks from Monday")
      << D(1, 1) << D(2, 1) << TrendStep::Week << 5 << D(1, 4) << D(1, 26);
  QTest::newRow("31 weeks: a point a week")
      << D(1, 1) << D(8, 2) << TrendStep::Week << 31 << D(1, 4) << D(7, 27);
  // 8/2 is a Sunday; one day more begins a 32nd week.
  QTest::newRow("32 weeks: a point a month")
      << D(1, 1) << D(8, 3) << TrendStep::Month << 8 << D(1, 31) << D(8, 1);
  QTest::newRow("a year across New Year: a point a month")
      << QDate(2025, 12, 16) << D(12, 15) << TrendStep::Month << 13 << QDate(2025, 12, 31)
      << D(12, 1);
  QTest::newRow("ten years: a point a month") << QDate(2017, 1, 15) << D(12, 14) << TrendStep::Month
                                              << 120 << QDate(2017, 1, 31) << D(12, 1);
}

void PeriodFiguresTest::trendSteps() {
  QFETCH(QDate, first);
  QFETCH(QDate, last);
  QFETCH(TrendStep, step);
  QFETCH(int, points);
  QFETCH(QDate, firstPointEnd);
  QFETCH(QDate, lastPointStart);

  // A day at each end of the period: its results go to the first and the last point.
  const Trend trend = Figures(first, last, {{first, "○×"}, {last, "×××"}}).trend;
  QCOMPARE(trend.step, step);
  QCOMPARE(int(trend.points.size()), points);
  QCOMPARE(trend.points.front().first, first);
  QCOMPARE(trend.points.front().last, firstPointEnd);
  QCOMPARE(trend.points.front().results, (HitTally{2, 1, 0}));
  QCOMPARE(trend.points.back().first, lastPointStart);
  QCOMPARE(trend.points.back().last, last);
  QCOMPARE(trend.points.back().results, (HitTally{3, 0, 0}));
  // Points between the ends follow one another without a gap or an overlap, and are present even
  // though no day lies in them.
  for (size_t i = 1; i + 1 < trend.points.size(); ++i) {
    QCOMPARE(trend.points[i].first, trend.points[i - 1].last.addDays(1));
    QCOMPARE(trend.points[i].results.arrows, 0);
  }
}

void PeriodFiguresTest::movingAverage_data() {
  QTest::addColumn<TrendStep>("step");
  QTest::addColumn<int>("span");
  // By days, the point of 12/8 covers 12/2 to 12/8, so the four hits of 12/1 have dropped out and
  // {2, 0, 0} is left; 12/9 adds its two arrows and makes {4, 1, 0}.
  QTest::addColumn<QList<HitTally>>("recent");  // at each point

  // 12/1 4 of 4, 12/3 0 of 2, 12/9 1 of 2, 12/31 3 of 3.
  QTest::newRow("days: the last 7 days' arrows")
      << TrendStep::Day << 7
      << QList<HitTally>{{4, 4, 0}, {4, 4, 0}, {6, 4, 0}, {6, 4, 0}, {6, 4, 0},
                         {6, 4, 0}, {6, 4, 0}, {2, 0, 0}, {4, 1, 0}, {2, 1, 0}};
  // 12/1 is a Tuesday, so the points start on 12/1, 12/7, 12/14, 12/21 and 12/28. The fifth covers
  // the last four, without the first week's {6, 4, 0}: 2 + 3 arrows and 1 + 3 hits.
  QTest::newRow("weeks: the last 4 weeks' arrows")
      << TrendStep::Week << 4
      << QList<HitTally>{{6, 4, 0}, {8, 5, 0}, {8, 5, 0}, {8, 5, 0}, {5, 4, 0}};
  QTest::newRow("months: the last 3 months' arrows")
      << TrendStep::Month << 3 << QList<HitTally>{{11, 8, 0}};
}

// The moving average weighs each point by its arrows: a point's recent tally holds the hits
// and arrows of the span that ends with it.
void PeriodFiguresTest::movingAverage() {
  QFETCH(TrendStep, step);
  QFETCH(int, span);
  QFETCH(QList<HitTally>, recent);
  std::vector<RecordedDay> days;
  for (const TestDay& day :
       TestDays{{D(12, 1), "○○○○"}, {D(12, 3), "××"}, {D(12, 9), "○×"}, {D(12, 31), "○○○"}})
    days.push_back(Recorded(day));
  // By days, the first ten days: the last day lies after them.
  const bool byDay = step == TrendStep::Day;
  // The step is given rather than chosen, as these 31 days would otherwise get a point a day. The
  // days are cut together with the period, so none handed over lies after its end.
  const Trend trend =
      TrendOf(D(12, 1), byDay ? D(12, 10) : D(12, 31), std::span(days).first(byDay ? 3 : 4), step);
  QCOMPARE(trend.averageSpan, span);
  QCOMPARE(int(trend.points.size()), int(recent.size()));
  for (int i = 0; i < recent.size(); ++i) QCOMPARE(trend.points[size_t(i)].recent, recent[i]);
}

// Each month with shown positions has its own group: centre, clock and spread; a month
// whose days show none has no entry, and a position kept but not shown counts nowhere.
void PeriodFiguresTest::positionsMonthByMonth() {
  std::vector<RecordedDay> days;
  for (const TestDay& day : TestDays{{D(10, 5), "○○", {{1, 10, 10, false}}},
                                     {D(11, 2), "○×", {{1, 64, 160}, {2, 84, 160}}},
                                     {D(11, 30), "○", {{1, 74, 160}}},
                                     {D(12, 1), "○", SixShots}})
    days.push_back(Recorded(day));
  const std::vector<MonthPositions> months = PositionsByMonth(days);
  // October's one position is not shown, so the month is left out.
  QCOMPARE(int(months.size()), 2);
  QCOMPARE(months[0].month, D(11, 1));
  // Three positions from two days, at x = 64, 84 and 74; their distances from the mean 74 are 10,
  // 10 and 0, so the median is 10.
  QCOMPARE(months[0].group.count, 3);
  QCOMPARE(months[0].group.centre, QPointF(74, 160));
  QCOMPARE(months[0].group.clock.value_or(0), 9);
  QCOMPARE(months[0].group.spread, 10.0);
  QCOMPARE(months[1].month, D(12, 1));
  // Only one arrow is entered on this day, yet all six shown positions count.
  QCOMPARE(months[1].group.count, 6);
  QCOMPARE(months[1].group.centre, QPointF(200, 130));
  QCOMPARE(months[1].group.spread, 5.5);

  // The spreads of the first and the latest months alone: the same, and none between them.
  days.insert(days.begin() + 1, Recorded({D(10, 20), "○", {{1, 64, 160}, {2, 84, 160}}}));
  // The day put in at 10/20 keeps the dates in order and makes October the first month, with
  // November now between the ends.
  const std::vector<MonthPositions> ends = PositionsByMonth(days, MonthSpreads::FirstAndLatest);
  QCOMPARE(int(ends.size()), 3);
  QCOMPARE(ends[0].group.spread, 10.0);
  QCOMPARE(ends[1].group.centre, months[0].group.centre);
  QCOMPARE(ends[1].group.clock, months[0].group.clock);
  // November's spread is 10 when worked out, as above; here it stays 0, while centre and clock are
  // still filled.
  QCOMPARE(ends[1].group.spread, 0.0);
  QCOMPARE(ends[2].group.spread, 5.5);
}

QTEST_GUILESS_MAIN(PeriodFiguresTest)
#include "test_period_figures.moc"
