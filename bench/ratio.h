#pragma once

// Runs the registered benchmarks and then prints, for each pair of an operation and
// its floor, the ratios of their mean times, wall and CPU: how many times the floor's cost
// our operation takes. On a shared machine the CPU ratio is the steadier one.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A benchmark whose work runs in child processes adds their CPU seconds per iteration
// under this counter name; the CPU ratio counts them with the benchmark's own.
inline constexpr char ChildCpuCounter[] = "child_cpu_s";

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double wall = 0;
    double cpu = 0;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    // Named by function and arguments; with repetitions, the median stands for them all.
    for (const Run& run : runs) {
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (run.run_type == Run::RT_Iteration)
        times.try_emplace(name, TimesOf(run));
      else if (run.aggregate_name == "median")
        times[name] = TimesOf(run);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Times> times;

 private:
  static Times TimesOf(const Run& run) {
    double cpu = run.GetAdjustedCPUTime();
    if (const auto child = run.counters.find(ChildCpuCounter); child != run.counters.end())
      cpu += child->second.value * benchmark::GetTimeUnitMultiplier(run.time_unit);
    return {run.GetAdjustedRealTime(), cpu};
  }
};

// pairs: {operation benchmark name, floor benchmark name}.
inline int RunWithRatios(int argc, char** argv,
                         const std::vector<std::pair<std::string, std::string>>& pairs) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  for (const auto& [operation, floor] : pairs) {
    const auto op = reporter.times.find(operation);
    const auto fl = reporter.times.find(floor);
    if (op == reporter.times.end() || fl == reporter.times.end() || fl->second.wall <= 0 ||
        fl->second.cpu <= 0)
      continue;
    std::printf("ratio %-40s wall %7.2fx  cpu %7.2fx  (%s)\n", operation.c_str(),
                op->second.wall / fl->second.wall, op->second.cpu / fl->second.cpu, floor.c_str());
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
