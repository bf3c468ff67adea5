/*
 * Gathers a run in memory as a ReplayFile: the constructor copies the starting state and listens
 * to the input, later calls append events with their frame, and Write saves the whole as text.
 */
#include "engine/app/ReplayRecorder.h"

#include "engine/app/MasterDataDigest.h"
#include "engine/services/AtomicFile.h"

namespace engine::app {

// The record path and the start time must both be set in the options, as they are read without a
// check.
ReplayRecorder::ReplayRecorder(const ApplicationOptions& options, const store::KeyValueStore& store,
                               input::Input& input, const Time& time)
    : _file(*options.recordPath), _input(input), _time(time) {
  _replay.version = options.appVersion;
  _replay.masterDataDigest = MasterDataDigest(options.dataDirectory);
  _replay.seed = options.seed;
  _replay.fixedDeltaTime = options.fixedDeltaTime;
  _replay.now = *options.now;
  _replay.ads = options.ads;
  _replay.screen = ScreenSize{input.ScreenWidth(), input.ScreenHeight()};
  _replay.save = store.All();
  _input.SetListener([this](const input::InputEvent& event) { Add(_time.frameCount(), event); });
}

ReplayRecorder::~ReplayRecorder() {
  // The listener holds this object's address, so it must not outlive it.
  _input.SetListener(nullptr);
}

void ReplayRecorder::RecordClick(const std::string& name) {
  Add(_time.frameCount(), ButtonClick{name});
}

void ReplayRecorder::RecordScreenSize(int width, int height) {
  Add(_time.frameCount(), ScreenSize{width, height});
}

void ReplayRecorder::RecordFrameTime(float seconds) {
  // Called before the frame begins, while the count still shows the previous one: at count 41 the
  // event belongs to frame 42.
  Add(_time.frameCount() + 1, FrameTime{seconds});
}

void ReplayRecorder::Add(std::int64_t frame, decltype(ReplayEvent::what) what) {
  _replay.events.push_back(ReplayEvent{frame, std::move(what)});
}

void ReplayRecorder::Write() const {
  ReplayFile replay = _replay;
  replay.frames = _time.frameCount();
  services::WriteFileAtomically(_file, replay.Text());
}

}  // namespace engine::app
