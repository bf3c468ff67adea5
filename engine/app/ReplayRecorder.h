#pragma once

#include <filesystem>

#include "engine/app/ApplicationOptions.h"
#include "engine/app/ReplayFile.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine::app {

// Writes a run down as it goes (--record): what it starts from, and every input event, click, screen
// size and odd frame time with its frame; the file is written when the run ends, however it ends.
class ReplayRecorder {
 public:
  // Takes the run's settings, the starting save's values and the screen; listens to the input state
  // until it is destroyed.
  ReplayRecorder(const ApplicationOptions& options, const store::KeyValueStore& store, input::Input& input,
                 const Time& time);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void RecordClick(const std::string& name);
  void RecordScreenSize(int width, int height);
  // A frame about to run that lasts other than the fixed frame time.
  void RecordFrameTime(float seconds);
  // Writes the file, with the frames run so far as the run's length; throws std::runtime_error.
  void Write() const;

 private:
  void Add(std::int64_t frame, decltype(ReplayEvent::what) what);

  std::filesystem::path _file;
  input::Input& _input;
  const Time& _time;
  ReplayFile _replay;
};

}  // namespace engine::app
