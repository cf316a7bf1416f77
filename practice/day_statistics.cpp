#include "practice/day_statistics.h"

#include "practice/number_text.h"

DayStatistics CountDayStatistics(const std::array<std::int32_t, ArrowCount>& hit) {
  DayStatistics statistics;
  for (const std::int32_t result : hit) statistics.Count(result);
  return statistics;
}

DayStatisticsTexts StatisticsTexts(const DayStatistics& statistics) {
  const auto arrows = [](int count) { return MakeItAString(count) + QStringLiteral("本"); };
  // Without an entered arrow the rate reads 0.
  return {QStringLiteral("総本数：") + arrows(statistics.arrows),
          QStringLiteral("的中数：") + arrows(statistics.hits),
          QStringLiteral("外れ数：") + arrows(statistics.misses()),
          QStringLiteral("的中率：") + MakeItAString(statistics.rate()) + QStringLiteral("％")};
}
