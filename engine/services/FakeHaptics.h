#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "engine/services/Haptics.h"

namespace engine::services {

// Haptics for tests and headless runs: records the calls in order, switching included (the recent
// ones, so a long run does not grow).
class FakeHaptics : public Haptics {
 public:
  // At least this many of the latest calls are kept.
  static constexpr std::size_t KeptCalls = 256;

  enum class Kind { SetActive, Transient, Continuous, Success };
  struct Call {
    Kind kind;
    float intensity = 0;
    float sharpness = 0;
    float durationSeconds = 0;
    bool active = false;  // the argument of SetActive
    bool operator==(const Call&) const = default;
  };

  void SetActive(bool active) override {
    _active = active;
    Record({Kind::SetActive, 0, 0, 0, active});
  }
  bool IsActive() const override { return _active; }
  void PlayTransient(float intensity, float sharpness) override {
    Record({Kind::Transient, intensity, sharpness, 0, false});
  }
  void PlayContinuous(float intensity, float sharpness, float durationSeconds) override {
    Record({Kind::Continuous, intensity, sharpness, durationSeconds, false});
  }
  void PlaySuccess() override { Record({Kind::Success, 0, 0, 0, false}); }

  // The calls so far: every one, or at least the latest KeptCalls.
  const std::vector<Call>& Calls() const { return _calls; }

 private:
  void Record(const Call& call) {
    _calls.push_back(call);
    KeepRecent(_calls, KeptCalls);
  }

  std::vector<Call> _calls;
  bool _active = true;
};

}  // namespace engine::services
