/*
 * Tallies a day's results and turns the tally into four translated captions.
 */
#include "practice/day_statistics.h"

#include <QCoreApplication>

#include "practice/number_text.h"

DayStatistics CountDayStatistics(const std::array<std::int32_t, ArrowCount>& hit) {
  DayStatistics statistics;
  for (const std::int32_t result : hit) statistics.Count(result);
  return statistics;
}

DayStatisticsTexts StatisticsTexts(const DayStatistics& statistics) {
  // QT_TRANSLATE_NOOP below only marks the literals for extraction; the lookup happens here at run
  // time, so the context "DayStatistics" must be the same in both places or the captions stay
  // untranslated.
  const auto text = [](const char* format, int count) {
    return QCoreApplication::translate("DayStatistics", format).arg(MakeItAString(count));
  };
  // Without an entered arrow the rate reads 0.
  return {text(QT_TRANSLATE_NOOP("DayStatistics", "総本数：%1本"), statistics.arrows),
          text(QT_TRANSLATE_NOOP("DayStatistics", "的中数：%1本"), statistics.hits),
          text(QT_TRANSLATE_NOOP("DayStatistics", "外れ数：%1本"), statistics.misses()),
          text(QT_TRANSLATE_NOOP("DayStatistics", "的中率：%1％"), statistics.rate())};
}
