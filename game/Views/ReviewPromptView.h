#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/ui/Button.h"

namespace Brindle::Views {

// The desktop's in-game review prompt: when the review service has a launched prompt due, it opens
// a small card asking the player to rate the game; either button closes it.
class ReviewPromptView : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<engine::GameObject> card{this, "card"};
  engine::Required<engine::ui::Button> laterButton{this, "laterButton"};
  engine::Required<engine::ui::Button> rateButton{this, "rateButton"};

  // Whether the prompt card is open.
  bool IsOpen() const { return card && card->IsActiveSelf(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Close();
};

}  // namespace Brindle::Views
