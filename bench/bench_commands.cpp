// The commands over the whole record of one, ten and thirty years, each a whole process as a
// script runs it: the time, the CPU time and the peak resident memory (peak_MiB, the largest
// of the runs). The ratios set thirty years beside ten and ten beside one: a command that
// grows linearly with the record shows 3 and 10. This program runs itself with the command's
// arguments as the child.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "bench/ratio.h"
#include "bench/ten_years.h"

extern char** environ;

namespace {

std::string selfPath;
QTemporaryDir outputs;

struct Usage {
  double cpuSeconds = 0;
  double peakMiB = 0;
};

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

// Runs this program with arguments, its standard output and error discarded, and waits.
Usage RunCommand(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{selfPath.data()};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, selfPath.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    std::abort();
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) qFatal("%s failed", arguments[0].c_str());
  return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024};
}

void RunCommands(benchmark::State& state, std::vector<std::string> arguments) {
  const QString folder = bench::YearsOfPractice(int(state.range(0))).folder;
  arguments.push_back("--data");
  arguments.push_back(QFile::encodeName(folder).toStdString());
  double cpu = 0;
  double peak = 0;
  for (auto _ : state) {
    const Usage usage = RunCommand(arguments);
    cpu += usage.cpuSeconds;
    peak = std::max(peak, usage.peakMiB);
  }
  state.counters[bench::ChildCpuCounter] =
      benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = peak;
}

std::string Output(const char* name) {
  return QFile::encodeName(outputs.filePath(QString::fromLatin1(name))).toStdString();
}

void BM_Stats(benchmark::State& state) { RunCommands(state, {"stats", "--json"}); }
void BM_ExportArrows(benchmark::State& state) {
  RunCommands(state, {"export", "--csv", "arrows", "-o", Output("arrows.csv")});
}
void BM_ExportDays(benchmark::State& state) {
  RunCommands(state, {"export", "--csv", "days", "-o", Output("days.csv")});
}
void BM_Report(benchmark::State& state) {
  RunCommands(state, {"report", "-o", Output("period.htm")});
}

constexpr int Years[] = {1, 10, 30};

void OverYears(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("years")->Iterations(3)->Unit(benchmark::kMillisecond);
  for (const int years : Years) benchmark->Arg(years);
}

BENCHMARK(BM_Stats)->Apply(OverYears);
BENCHMARK(BM_ExportArrows)->Apply(OverYears);
BENCHMARK(BM_ExportDays)->Apply(OverYears);
BENCHMARK(BM_Report)->Apply(OverYears);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] != '-') return RunCommandLine(argc, argv);
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return 1;
  selfPath.assign(path, size_t(length));
  QCoreApplication app(argc, argv);
  for (const int years : Years) bench::YearsOfPractice(years);
  ::sync();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const char* command : {"BM_Stats", "BM_ExportArrows", "BM_ExportDays", "BM_Report"}) {
    const std::string name = command;
    pairs.emplace_back(name + "/years:10", name + "/years:1");
    pairs.emplace_back(name + "/years:30", name + "/years:10");
  }
  return bench::RunWithRatios(argc, argv, pairs);
}
