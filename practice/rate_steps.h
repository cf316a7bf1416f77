#pragma once

#include <array>
#include <vector>

// The calendar's five shades of 的中率, from step 0 (low) to step 4 (high). With the rates of
// at least FewestDays practice days of the last year, the steps are the archer's own: split
// at the quintiles of those days' rates, so that each holds about a fifth of them and a rise
// within the archer's range shows. With fewer days, fixed steps of 20 %.
class RateSteps {
 public:
  static constexpr int Count = 5;
  static constexpr int FewestDays = 20;

  // rates: the whole-percent 的中率 of each practice day.
  explicit RateSteps(std::vector<int> rates = {});

  // Whether the steps come from the archer's days rather than the fixed steps.
  bool personal() const { return personal_; }
  // The step of a day's rate.
  int StepOf(int rate) const;
  // The lowest rate of a step: 0 for step 0.
  int Lowest(int step) const { return lowest_[step]; }

 private:
  bool personal_ = false;
  std::array<int, Count> lowest_{};
};
