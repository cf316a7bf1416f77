// The practice history over ten years of generated days: filling it, against listing the
// folder and reading every file; the figures of the whole record, against a plain count
// of hits over the same arrays.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "practice/day_file.h"
#include "practice/period_figures.h"
#include "practice/practice_history.h"
#include "practice/target_geometry.h"

namespace {

constexpr int Days = 3650;
const QDate LastDay(2026, 12, 15);

// A day as the program writes it: 40 to 200 arrows, most with a shown position about the
// target's centre, and a comment of 1 to 20 lines.
QByteArray GeneratedDay(std::mt19937& random) {
  DayRecord record;
  record.ClearArrows();
  const int arrows = std::uniform_int_distribution(40, ArrowCount)(random);
  std::discrete_distribution<int> result({0, 6, 3, 1});  // ○ × 失
  std::normal_distribution<double> offset(0, 40);
  for (int i = 0; i < arrows; ++i) {
    record.Hit[i] = result(random);
    if (random() % 8 == 0) continue;  // no position
    record.HittingX[i] = std::clamp(int(TargetCentre.x() + offset(random)), 0, 328);
    record.HittingY[i] = std::clamp(int(TargetCentre.y() + offset(random)), 0, 328);
    record.HittingShow[i] = true;
  }
  QStringList comment;
  const int lines = std::uniform_int_distribution(1, 20)(random);
  for (int line = 1; line <= lines; ++line)
    comment.append(QStringLiteral("%1：%2射目から離れが緩み、矢が前に集まった。")
                       .arg(line)
                       .arg(random() % 200));
  return ComposeDayFile({}, record, comment);
}

struct Record {
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  std::vector<std::string> paths;

  Record() {
    std::mt19937 random(20261215);
    for (int back = 0; back < Days; ++back) {
      const QString path = DayFilePath(folder, LastDay.addDays(-back));
      const QByteArray bytes = GeneratedDay(random);
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
      paths.push_back(QFile::encodeName(path).toStdString());
    }
  }
};

Record& TenYears() {
  static Record record;
  return record;
}

const PracticeHistory& FilledHistory() {
  static PracticeHistory history = [] {
    PracticeHistory filled(TenYears().folder);
    filled.Refresh();
    return filled;
  }();
  return history;
}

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
  const Record& record = TenYears();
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
