#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Scanning {

// The tutorial clip: a hand swipes across an item, which turns until its barcode faces the player;
// the scanner's beam passes over the barcode and a tick shows it scanned, each step captioned.
// It plays whenever its panel is shown, on real time, since game time stands still meanwhile.
class TutorialVideoPlayer : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author: the clip's actors and their paths within their parents.
  engine::Required<engine::GameObject> hand{this, "hand"};
  engine::Vector3 handFrom{0, 0, 0};
  engine::Vector3 handTo{0, 0, 0};
  engine::Vector3 handAway{0, 0, 0};
  // The item's two faces side by side about the item's middle, each drawn at faceWidth when it
  // faces the player.
  engine::Required<engine::ui::RectTransform> frontFace{this, "frontFace"};
  engine::Required<engine::ui::RectTransform> barcodeFace{this, "barcodeFace"};
  float faceWidth = 0;
  engine::Required<engine::GameObject> scanBeam{this, "scanBeam"};
  engine::Vector3 beamFrom{0, 0, 0};
  engine::Vector3 beamTo{0, 0, 0};
  engine::Required<engine::GameObject> scanFlash{this, "scanFlash"};
  engine::Required<engine::ui::Text> caption{this, "caption"};
  std::string turnCaption;
  std::string holdCaption;
  std::string scannedCaption;

  // The clip's length in seconds.
  float ClipLength() const;
  // Plays the clip from its start.
  void Play();
  // Stops the clip and puts its actors back.
  void Stop();
  // Whether the clip is running.
  bool IsPlaying() const { return _clip.IsActive(); }
  // How far the item has turned: 0 shows its front face, 1 its barcode face.
  float Turn() const { return _turn; }
  // Turns the item: the front face narrows and slides away as the barcode face widens into view.
  void SetTurn(float turn);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rewind();
  void SetCaption(const std::string& text);

  engine::tween::Sequence _clip;
  float _turn = 0;
};

}  // namespace Brindle::MiniGames::Scanning
