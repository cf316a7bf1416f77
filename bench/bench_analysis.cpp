// The record across days in the window, on ten years of generated days: shading a month of
// the calendar from the month's day files, against reading those files raw; shading it from
// the filled history; and the 分析 page's refresh after a day switch wrote a day (figures
// and picture), which must take less than a frame at 60 Hz (16.7 ms).
#include <fcntl.h>
#include <unistd.h>
#include <QComboBox>
#include <QToolButton>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "practice/practice_history.h"
#include "ui/analysis_page.h"
#include "ui/calendar_marks.h"
#include "ui/day_calendar.h"

namespace {

constexpr int ShadedYear = 2026;
constexpr int ShadedMonth = 11;

void BM_ShadeMonthFromFiles(benchmark::State& state) {
  const PracticeHistory unfilled(bench::TenYears().folder);
  DayCalendar calendar;
  calendar.setCurrentPage(ShadedYear, ShadedMonth);
  CalendarMarks marks(calendar, unfilled);
  for (auto _ : state) marks.Show();
}

// Reading the shaded month's day files whole.
void BM_ReadMonthFloor(benchmark::State& state) {
  std::vector<std::string> paths;
  for (QDate date(ShadedYear, ShadedMonth, 1); date.month() == ShadedMonth; date = date.addDays(1))
    paths.push_back(QFile::encodeName(DayFilePath(bench::TenYears().folder, date)).toStdString());
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    for (const std::string& path : paths) {
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
      ::close(fd);
    }
  }
}

void BM_ShadeMonthFromHistory(benchmark::State& state) {
  PracticeHistory history(bench::TenYears().folder);
  history.Refresh();
  DayCalendar calendar;
  calendar.setCurrentPage(ShadedYear, ShadedMonth);
  CalendarMarks marks(calendar, history);
  for (auto _ : state) marks.Show();
}

// The page shown with a period (0 今月 ... 3 全期間) and a picture (0 推移, 1 矢所, 2 中心の推移);
// each iteration, the day cycle writes the last day, tells the history, and the page follows.
void BM_PageAfterDaySwitch(benchmark::State& state) {
  PracticeHistory history(bench::TenYears().folder);
  DayCalendar calendar;
  calendar.MarkToday(bench::GeneratedRecord::LastDay);
  calendar.setCurrentPage(bench::GeneratedRecord::LastDay.year(),
                          bench::GeneratedRecord::LastDay.month());
  AnalysisPage page(history, calendar);
  page.resize(417, 414);
  page.show();
  page.findChild<QComboBox*>()->setCurrentIndex(int(state.range(0)));
  const QString view = QStringList{"推移", "矢所", "中心の推移"}[int(state.range(1))];
  for (QToolButton* button : page.findChildren<QToolButton*>())
    if (button->text() == view) button->click();
  DayRecord record = history.Day(bench::GeneratedRecord::LastDay)->record();
  const QStringList comment = history.Day(bench::GeneratedRecord::LastDay)->comment();
  for (auto _ : state) {
    record.Hit[0] = record.Hit[0] == arHit ? arMiss : arHit;
    history.DayWritten(bench::GeneratedRecord::LastDay, record, comment);
    page.ShowFigures();
  }
}

BENCHMARK(BM_ShadeMonthFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMonthFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShadeMonthFromHistory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageAfterDaySwitch)
    ->ArgNames({"period", "picture"})
    ->Args({0, 0})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  bench::TenYears();
  ::sync();
  return bench::RunWithRatios(argc, argv, {{"BM_ShadeMonthFromFiles", "BM_ReadMonthFloor"}});
}
