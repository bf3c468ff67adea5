#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "unit/screens/ScreensScene.h"

namespace screens {

// Watches a screen frame by frame from the moment it appeared: when each widget first showed, and
// every change of a text with the time it happened.
class ScreenTimeline {
 public:
  explicit ScreenTimeline(ScreensScene& scene) : _scene(scene) {}

  // Notes the first frame at which the condition holds.
  void Watch(const std::string& event, std::function<bool()> condition) {
    _watches.push_back({event, std::move(condition)});
  }
  // Notes every value the text takes after the first.
  void WatchText(const std::string& event, std::function<std::string()> text) {
    std::string first = text();
    _texts.push_back({event, std::move(text), std::move(first)});
  }
  // Runs frames for that many seconds of game time, noting as it goes.
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / ScreensScene::FrameTime + 0.5f);
    for (int frame = 0; frame < frames; ++frame) {
      _scene.Frames(1);
      _elapsed += ScreensScene::FrameTime;
      for (const auto& [event, condition] : _watches)
        if (!_first.contains(event) && condition()) _first[event] = _elapsed;
      for (auto& text : _texts) {
        std::string now = text.read();
        if (now != text.last) _changes[text.event].push_back({_elapsed, now});
        text.last = std::move(now);
      }
    }
  }
  // When the event first held, if it did.
  std::optional<float> First(const std::string& event) const {
    const auto found = _first.find(event);
    return found == _first.end() ? std::nullopt : std::optional<float>(found->second);
  }
  // The changes of a watched text, in order.
  std::vector<std::pair<float, std::string>> Changes(const std::string& event) const {
    const auto found = _changes.find(event);
    return found == _changes.end() ? std::vector<std::pair<float, std::string>>() : found->second;
  }
  float Elapsed() const { return _elapsed; }

 private:
  struct TextWatch {
    std::string event;
    std::function<std::string()> read;
    std::string last;
  };

  ScreensScene& _scene;
  float _elapsed = 0;
  std::vector<std::pair<std::string, std::function<bool()>>> _watches;
  std::vector<TextWatch> _texts;
  std::map<std::string, float> _first;
  std::map<std::string, std::vector<std::pair<float, std::string>>> _changes;
};

// A step due at `at` seconds runs on the first frame that reaches it.
inline void ExpectAt(std::optional<float> happened, float at, const std::string& what) {
  ASSERT_TRUE(happened.has_value()) << what << " never happened";
  EXPECT_GE(*happened, at - 1e-3f) << what;
  EXPECT_LE(*happened, at + ScreensScene::FrameTime + 1e-3f) << what;
}

}  // namespace screens
