#pragma once

#include <vector>

#include "engine/services/Haptics.h"

namespace engine::services {

// Haptics for tests: records every call in order, switching included.
class FakeHaptics : public Haptics {
 public:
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
    _calls.push_back({Kind::SetActive, 0, 0, 0, active});
  }
  bool IsActive() const override { return _active; }
  void PlayTransient(float intensity, float sharpness) override {
    _calls.push_back({Kind::Transient, intensity, sharpness, 0, false});
  }
  void PlayContinuous(float intensity, float sharpness, float durationSeconds) override {
    _calls.push_back({Kind::Continuous, intensity, sharpness, durationSeconds, false});
  }
  void PlaySuccess() override { _calls.push_back({Kind::Success, 0, 0, 0, false}); }

  // Every call so far.
  const std::vector<Call>& Calls() const { return _calls; }

 private:
  std::vector<Call> _calls;
  bool _active = true;
};

}  // namespace engine::services
