#include "practice/day_statistics.h"

#include "practice/day_figures.h"
#include "practice/number_text.h"

std::optional<int> DayStatistics::hitRate() const {
  if (total() == 0) return std::nullopt;
  return hits * 100 / total();
}

DayStatistics CountDayStatistics(const std::array<std::int32_t, ArrowCount>& hit) {
  HitTally tally;
  for (const std::int32_t result : hit) tally.Count(result);
  return {ArrowCount - tally.arrows, tally.hits, tally.misses()};
}

DayStatisticsTexts StatisticsTexts(const DayStatistics& statistics) {
  const auto arrows = [](int count) { return MakeItAString(count) + QStringLiteral("本"); };
  return {QStringLiteral("総本数：") + arrows(statistics.total()),
          QStringLiteral("的中数：") + arrows(statistics.hits),
          QStringLiteral("外れ数：") + arrows(statistics.misses),
          QStringLiteral("的中率：") + MakeItAString(statistics.hitRate().value_or(0)) +
              QStringLiteral("％")};
}
