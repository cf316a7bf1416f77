/*
 * Checks how the rates of past days are divided into five steps, numbered 0 to 4. With 19 days the
 * bounds are fixed, and with 20 they are taken from the days themselves. Each row gives the days'
 * rates, the expected lowest rate of each step, and some rates with the step they must fall in.
 */
#include <QPoint>
#include <QTest>
#include <numeric>

#include "practice/rate_steps.h"

namespace {

// count days, of rates from first on, one percent apart.
QList<int> Rates(int count, int first) {
  // Rates(20, 40) gives 40, 41 and so on up to 59.
  QList<int> rates(count);
  std::iota(rates.begin(), rates.end(), first);
  return rates;
}

}  // namespace

class RateStepsTest : public QObject {
  Q_OBJECT
 private slots:
  void stepsOfTheArchersDays_data();
  void stepsOfTheArchersDays();
};

void RateStepsTest::stepsOfTheArchersDays_data() {
  QTest::addColumn<QList<int>>("rates");
  QTest::addColumn<bool>("personal");
  QTest::addColumn<QList<int>>("lowest");    // of each step
  QTest::addColumn<QList<QPoint>>("steps");  // a rate, and its step

  // The pairs sit on both sides of the bounds: 19 is still step 0 and 20 already step 1.
  const QList<QPoint> fixedSteps{{0, 0}, {19, 0}, {20, 1}, {59, 2}, {79, 3}, {80, 4}, {100, 4}};
  QTest::newRow("no day: fixed steps")
      << QList<int>{} << false << QList<int>{0, 20, 40, 60, 80} << fixedSteps;
  QTest::newRow("19 days: fixed steps")
      << Rates(19, 45) << false << QList<int>{0, 20, 40, 60, 80} << fixedSteps;
  // 40 % to 59 %: four days a step.
  QTest::newRow("20 days: the quintiles")
      << Rates(20, 40) << true << QList<int>{0, 44, 48, 52, 56}
      << QList<QPoint>{{0, 0}, {43, 0}, {44, 1}, {51, 2}, {55, 3}, {56, 4}, {100, 4}};
  // Sorted, the rates at places 4, 8, 12 and 16, counted from 0, are 47, 50, 53 and 56, which
  // become the bounds. By the fixed steps, 45 and 58 would both be step 2.
  QTest::newRow("unsorted, a rise from 45 % to 58 % shows")
      << QList<int>{58, 45, 52, 47, 56, 49, 50, 53, 46, 57, 48, 51, 54, 55, 45, 58, 50, 52, 47, 56}
      << true << QList<int>{0, 47, 50, 53, 56} << QList<QPoint>{{45, 0}, {58, 4}};
  // All four upper bounds are 50, so a rate of 50 reaches the last of them and 49 none; steps 1 to
  // 3 stay empty.
  QTest::newRow("ties take the higher step")
      << QList<int>(20, 50) << true << QList<int>{0, 50, 50, 50, 50}
      << QList<QPoint>{{49, 0}, {50, 4}};
}

void RateStepsTest::stepsOfTheArchersDays() {
  QFETCH(QList<int>, rates);
  QFETCH(bool, personal);
  QFETCH(QList<int>, lowest);
  QFETCH(QList<QPoint>, steps);
  const RateSteps rateSteps(std::vector<int>(rates.begin(), rates.end()));
  QCOMPARE(rateSteps.personal(), personal);
  for (int step = 0; step < RateSteps::Count; ++step)
    QCOMPARE(rateSteps.Lowest(step), lowest[step]);
  for (const QPoint& rateAndStep : steps)
    QCOMPARE(rateSteps.StepOf(rateAndStep.x()), rateAndStep.y());
}

QTEST_GUILESS_MAIN(RateStepsTest)
#include "test_rate_steps.moc"
