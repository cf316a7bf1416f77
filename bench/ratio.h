#pragma once

// Runs the registered benchmarks and then prints, for each pair of an operation and
// its floor, the ratio of their mean real times: how many times the floor's cost our
// operation takes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Named by function and arguments; with repetitions, the median stands for them all.
    for (const Run& run : runs) {
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (run.run_type == Run::RT_Iteration)
        times.try_emplace(name, run.GetAdjustedRealTime());
      else if (run.aggregate_name == "median")
        times[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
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
    if (op == reporter.times.end() || fl == reporter.times.end() || fl->second <= 0) continue;
    std::printf("ratio %-40s %8.2fx  (%s)\n", operation.c_str(), op->second / fl->second,
                floor.c_str());
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
