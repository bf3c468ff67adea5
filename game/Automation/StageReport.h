#pragma once

#include <string>

namespace Brindle::Automation {

// One stage of a run as the report lists it.
struct StageReport {
  int stage = 0;
  int day = 0;
  std::string kind;
  // "victory", "defeat" or "skipped".
  std::string result;
  int stars = 0;
  int pay = 0;
  int coinsAfter = 0;
};

}  // namespace Brindle::Automation
