#include "practice/rate_steps.h"

#include <algorithm>

RateSteps::RateSteps(std::vector<int> rates) {
  personal_ = int(rates.size()) >= FewestDays;
  for (int step = 1; step < Count; ++step) {
    if (!personal_) {
      lowest_[step] = 100 * step / Count;
      continue;
    }
    // The rate at the step's quintile: as many days lie below it as the steps under it hold.
    const auto at = rates.begin() + rates.size() * size_t(step) / Count;
    std::nth_element(rates.begin(), at, rates.end());
    lowest_[step] = *at;
  }
}

int RateSteps::StepOf(int rate) const {
  int step = 0;
  while (step + 1 < Count && rate >= lowest_[step + 1]) ++step;
  return step;
}
