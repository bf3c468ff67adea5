#pragma once

#include <cstdint>

namespace engine {

// The clocks of one scene. Game time follows the time scale; unscaled time is real frame time.
// Both advance at the start of a frame, so frame 1 reads one frame's worth of time.
class Time {
 public:
  static constexpr float DefaultFixedDeltaTime = 0.02f;

  // Game seconds since the scene started (scaled; stands still at time scale 0).
  float time() const { return static_cast<float>(_time); }
  double timeAsDouble() const { return _time; }
  // Real seconds since the scene started.
  float unscaledTime() const { return static_cast<float>(_unscaledTime); }
  double unscaledTimeAsDouble() const { return _unscaledTime; }
  // This frame's game seconds (inside a fixed step: the fixed step).
  float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  float fixedDeltaTime() const { return _fixedDeltaTime; }
  // Frames begun since the scene started; 1 during the first frame.
  std::int64_t frameCount() const { return _frameCount; }
  float timeScale() const { return _timeScale; }

  // Sets the time scale; negative values are clamped to 0.
  void SetTimeScale(float scale);
  void SetFixedDeltaTime(float seconds);

  // The time of the scene most recently made, for code with no scene at hand (the debug log).
  static const Time& Main();

 private:
  friend class Scene;
  void BeginFrame(float unscaledDelta);
  static void SetMain(const Time* time);

  double _time = 0;
  double _unscaledTime = 0;
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  float _fixedDeltaTime = DefaultFixedDeltaTime;
  float _timeScale = 1;
  std::int64_t _frameCount = 0;
  bool _inFixedStep = false;
};

}  // namespace engine
