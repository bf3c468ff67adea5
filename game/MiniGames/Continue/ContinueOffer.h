#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brindle::MiniGames::Continue {

// The offer to play a lost stage on through a rewarded advertisement: a panel with a round gauge that
// empties in OfferSeconds of game time and a decline button shown after DeclineButtonDelay. The gauge
// holds while the advertisement is being served and goes on from where it stood if none is granted.
// A plain part of LosableMiniGameManagerBase, which drives it from its own state machine.
class ContinueOffer {
 public:
  // Game seconds the player has to choose.
  static constexpr float OfferSeconds = 3;
  // Game seconds before the decline button appears, so the offer is not dismissed by a stray tap.
  static constexpr float DeclineButtonDelay = 1;

  // Its required fields are reported as the owner's.
  explicit ContinueOffer(engine::Component* owner);

  // Set by the scene author: the panel, the decline button inside it, the gauge (filled 0 to 1) and,
  // optionally, a text in the gauge showing the whole seconds left.
  engine::Required<engine::GameObject> continuingUI;
  engine::Required<engine::GameObject> noThanksUI;
  engine::Required<engine::ui::Image> gauge;
  engine::Ref<engine::ui::Text> secondsText;

  // Shows the panel with a full gauge, starting the time at now. With hideDeclineButton the decline
  // button is hidden until its delay has passed; otherwise it keeps whatever it showed before.
  void Open(float now, bool hideDeclineButton);
  // Hides the panel; the offer ends without a result.
  void Close();
  // True from Open until Close.
  bool IsOpen() const { return _open; }

  // Stops the time while the continue advertisement is being served.
  void Hold(float now);
  // Lets the time run on from where it stood when held.
  void Resume(float now);
  // True while held.
  bool IsHeld() const { return _heldAt >= 0; }

  // Game seconds the offer has run, not counting held time.
  float Elapsed(float now) const;
  // Moves the panel on to now; returns true once the time is up (the caller ends the stage in defeat).
  // Never true while held or closed.
  bool Update(float now);

 private:
  bool _open = false;
  float _startedAt = 0;
  // The game time the hold began, or negative when not held.
  float _heldAt = -1;
};

}  // namespace Brindle::MiniGames::Continue
