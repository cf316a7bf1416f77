// The practice history over ten years of generated days: filling it, against listing the
// folder and reading every file; the figures of the whole record, against a plain count
// of hits over the same arrays.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <optional>

#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "practice/period_figures.h"
#include "practice/practice_history.h"

namespace {

using bench::FilledHistory;
using bench::TenYears;

void BM_FillHistory(benchmark::State& state) {
  std::optional<PracticeHistory> history;
  for (auto _ : state) {
    // Letting go of the last one is no part of filling.
    state.PauseTiming();
    history.reset();
    state.ResumeTiming();
    history.emplace(TenYears().folder);
    history->Refresh();
    benchmark::DoNotOptimize(history->AllDays().size());
  }
}

// Listing the folder and reading every day file whole.
void BM_ListAndReadFloor(benchmark::State& state) {
  const bench::GeneratedRecord& record = TenYears();
  const std::string folder = QFile::encodeName(record.folder).toStdString();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    DIR* directory = ::opendir(folder.c_str());
    while (::readdir(directory) != nullptr) {
    }
    ::closedir(directory);
    for (const std::string& path : record.paths) {
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
      ::close(fd);
    }
  }
}

// A refresh when nothing changed: the page does it each time it is shown.
void BM_RefreshUnchanged(benchmark::State& state) {
  PracticeHistory history(TenYears().folder);
  history.Refresh();
  for (auto _ : state) history.Refresh();
}

void BM_WholeRecordFigures(benchmark::State& state) {
  const auto days = FilledHistory().AllDays();
  for (auto _ : state)
    benchmark::DoNotOptimize(FiguresOfPeriod(days.front().date(), days.back().date(), days));
}

void BM_CountHitsFloor(benchmark::State& state) {
  const auto days = FilledHistory().AllDays();
  for (auto _ : state) {
    int hits = 0;
    for (const RecordedDay& day : days)
      for (const std::int32_t result : day.record().Hit) hits += result == arHit;
    benchmark::DoNotOptimize(hits);
  }
}

BENCHMARK(BM_FillHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRecordFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountHitsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TenYears();
  ::sync();
  return bench::RunWithRatios(
      argc, argv,
      {{"BM_FillHistory", "BM_ListAndReadFloor"}, {"BM_WholeRecordFigures", "BM_CountHitsFloor"}});
}
