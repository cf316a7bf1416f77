// The practice history over one, ten and thirty years of generated days: filling it, against
// listing the folder and reading every file; the figures of the whole record, against a
// plain count of hits over the same arrays and one selection of the median distance of all
// shown positions, the least that figures with a median can cost.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <vector>

#include "bench/ratio.h"
#include "bench/ten_years.h"
#include "practice/period_figures.h"
#include "practice/practice_history.h"
#include "practice/target_geometry.h"

namespace {

using bench::FilledHistory;
using bench::YearsOfPractice;

constexpr int Years[] = {1, 10, 30};

void BM_FillHistory(benchmark::State& state) {
  const QString folder = YearsOfPractice(int(state.range(0))).folder;
  std::optional<PracticeHistory> history;
  for (auto _ : state) {
    // Letting go of the last one is no part of filling.
    state.PauseTiming();
    history.reset();
    state.ResumeTiming();
    history.emplace(folder);
    history->Refresh();
    benchmark::DoNotOptimize(history->AllDays().size());
  }
}

// Listing the folder and reading every day file whole.
void BM_ListAndReadFloor(benchmark::State& state) {
  const bench::GeneratedRecord& record = YearsOfPractice(int(state.range(0)));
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
  PracticeHistory history(bench::TenYears().folder);
  history.Refresh();
  for (auto _ : state) history.Refresh();
}

void BM_WholeRecordFigures(benchmark::State& state) {
  const auto days = FilledHistory(int(state.range(0))).AllDays();
  for (auto _ : state)
    benchmark::DoNotOptimize(FiguresOfPeriod(days.front().date(), days.back().date(), days));
}

// The hits counted over every arrow; then the squared distance of every shown position from
// the target's centre, and their median found with one std::nth_element.
void BM_CountAndSelectFloor(benchmark::State& state) {
  const auto days = FilledHistory(int(state.range(0))).AllDays();
  std::vector<double> distances;
  for (auto _ : state) {
    int hits = 0;
    for (const RecordedDay& day : days)
      for (const std::int32_t result : day.record().Hit) hits += result == arHit;
    benchmark::DoNotOptimize(hits);
    distances.clear();
    for (const RecordedDay& day : days) {
      for (const ShotPosition& position : day.positions().all()) {
        const double dx = position.x - TargetCentre.x();
        const double dy = position.y - TargetCentre.y();
        distances.push_back(dx * dx + dy * dy);
      }
    }
    const auto middle = distances.begin() + std::ptrdiff_t(distances.size() / 2);
    std::nth_element(distances.begin(), middle, distances.end());
    benchmark::DoNotOptimize(*middle);
  }
  state.counters["positions"] = double(distances.size());
}

BENCHMARK(BM_FillHistory)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndReadFloor)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRecordFigures)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountAndSelectFloor)
    ->ArgName("years")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  for (const int years : Years) YearsOfPractice(years);
  ::sync();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const int years : Years) {
    const std::string arg = "/years:" + std::to_string(years);
    pairs.emplace_back("BM_FillHistory" + arg, "BM_ListAndReadFloor" + arg);
    pairs.emplace_back("BM_WholeRecordFigures" + arg, "BM_CountAndSelectFloor" + arg);
  }
  return bench::RunWithRatios(argc, argv, pairs);
}
