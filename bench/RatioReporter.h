#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace zx::bench {

// The console report, plus the real time of every run kept by name so that
// runs can be compared once all of them are done.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  // Colours only on a terminal, so that saved reports stay plain text.
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // By function name; with repetitions the median (reported last) wins.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints "<label>: X" for numerator / denominator when both ran.
  void PrintRatio(const char* label, const std::string& numerator, const std::string& denominator) const {
    const auto n = times_.find(numerator);
    const auto d = times_.find(denominator);
    if (n == times_.end() || d == times_.end() || d->second <= 0) return;
    std::printf("%s: %.2f\n", label, n->second / d->second);
  }

private:
  std::map<std::string, double> times_;
};

}  // namespace zx::bench
