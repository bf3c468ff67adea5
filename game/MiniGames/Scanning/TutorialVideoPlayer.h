#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Sequence.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Scanning {

// The tutorial clip: a hand turning an item until its barcode shows, then a scanner beep flash.
// It plays whenever its panel is shown, on real time, since game time stands still meanwhile.
class TutorialVideoPlayer : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author: the clip's actors, moved within their parents.
  engine::Required<engine::GameObject> hand{this, "hand"};
  engine::Required<engine::GameObject> item{this, "item"};
  engine::Required<engine::GameObject> barcodeFlash{this, "barcodeFlash"};

  // The clip's length in seconds.
  float ClipLength() const;
  // Plays the clip from its start.
  void Play();
  // Stops the clip and puts its actors back.
  void Stop();
  // Whether the clip is running.
  bool IsPlaying() const { return _clip.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rewind();

  engine::tween::Sequence _clip;
};

}  // namespace Brindle::MiniGames::Scanning
