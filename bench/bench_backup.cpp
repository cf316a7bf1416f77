// A backup of ten years of generated days into one zip archive, against zip itself
// (`zip -q -r`, deflate at its default level 6, as the backup's) archiving the same folder,
// run as a process in the same run. The floor's CPU time is its process's, which the CPU
// ratio counts.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

#include "backup/record_backup.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"

extern char** environ;

namespace {

using bench::TenYears;

const QTemporaryDir& Output() {
  static const QTemporaryDir dir;
  return dir;
}

void BM_Backup(benchmark::State& state) {
  const QString path = Output().filePath("backup.zip");
  for (auto _ : state) benchmark::DoNotOptimize(WriteBackup(TenYears().folder, path).days);
}

double ChildrenCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ZipFloor(benchmark::State& state) {
  const std::string archive = QFile::encodeName(Output().filePath("zip.zip")).toStdString();
  const std::string folder = QFile::encodeName(TenYears().folder).toStdString();
  const char* argv[] = {"zip", "-q", "-r", archive.c_str(), folder.c_str(), nullptr};
  double cpu = 0;
  for (auto _ : state) {
    // zip adds to an archive that is there: each run starts anew.
    state.PauseTiming();
    std::remove(archive.c_str());
    const double before = ChildrenCpuSeconds();
    state.ResumeTiming();
    pid_t child;
    int status = -1;
    if (::posix_spawnp(&child, "zip", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || status != 0) {
      state.SkipWithError("zip failed");
      return;
    }
    state.PauseTiming();
    cpu += ChildrenCpuSeconds() - before;
    state.ResumeTiming();
  }
  state.counters[bench::ChildCpuCounter] =
      benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  TenYears();  // made, and on the disk, before any timing
  ::sync();
  return bench::RunWithRatios(argc, argv, {{"BM_Backup", "BM_ZipFloor"}});
}
