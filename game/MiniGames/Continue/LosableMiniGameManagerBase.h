#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/Continue/ContinueOffer.h"
#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames::Continue {

// A mini-game played on three lives whose remaining lives are its stars, and whose last loss offers a
// continue through a rewarded advertisement. The derived manager keeps its own state machine and
// tells this base three things: when its state enters or leaves its asking-to-continue state
// (SetAskingContinue, from its state subscriber), when a life is lost (LoseLife), and each frame of the
// offer (UpdateContinueOffer). The base runs the panel, the hearts and the two buttons, and calls
// FinishAfterDefeat or ResumeAfterContinue when the offer ends. In a derived manager:
//
//   State subscriber:   SetAskingContinue(state == AskingContinue, hideDecline);
//                       ShowHearts(state != BeforeInGame && state != Finished);
//   title reset:        Life()->SetValue(MaxLife);
//   a life lost:        if (LoseLife()) State = AskingContinue;
//   Update:             if (state == AskingContinue) UpdateContinueOffer();
//   FinishAfterDefeat:  State = Finished;
//   ResumeAfterContinue: State = the playing state (Life is already 1).
//
// The flow (ApplicationManager) answers the continue request with the rewarded advertisement at
// "Continue" + the first word of the manager's object name, calls ContinueInGame when it pays (which
// does nothing once the offer has ended) and ContinueAdEndedWithoutReward when it is closed early or
// cannot show. ContinuePanelBuilder (game/Scene) builds and wires the hearts and the panel.
class LosableMiniGameManagerBase : public MiniGameManagerBase {
 public:
  static constexpr std::int32_t MaxLife = 3;

  // Set by the scene author: the continue panel, its decline button, its round gauge and the optional
  // seconds text in the gauge, and the life hearts in order.
  ContinueOffer continueOffer{this};
  std::vector<engine::Ref<engine::ui::Image>> heartImages;
  // The colours of a remaining and of a lost life; the sprites are flat, so these are their tints.
  engine::Color liveHeartColor{1, 1, 1, 1};
  engine::Color lostHeartColor{0, 0, 0, 1};

  // Remaining lives, 3 at the start; heart i shows liveHeartColor while i < Life, lostHeartColor otherwise.
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> Life();
  // The larger of Life and 0.
  ReadOnly<std::int32_t> StarCount() final;

  // The continue button: asks the flow for the continue advertisement and holds the gauge meanwhile.
  // Ignored unless the offer is open and not already waiting for an advertisement.
  void OnContinueButtonPushed();
  // The decline button: the stage is lost for good. Ignored unless the offer is open.
  void OnNoThanksButtonPushed();

  bool IsAskingContinue() const final { return continueOffer.IsOpen(); }
  // The gauge runs on from where it stood.
  void ContinueAdEndedWithoutReward() final;

 protected:
  // Opens the offer when asking becomes true and closes it when it becomes false. With
  // hideDeclineButton the decline button is hidden again each time the offer opens.
  void SetAskingContinue(bool asking, bool hideDeclineButton);
  // Enables or disables every heart.
  void ShowHearts(bool shown);
  // Takes one life; returns true when that was the last one. Nothing happens at 0 lives.
  bool LoseLife();
  // One frame of the open offer: when its time is up, the stage is lost for good.
  void UpdateContinueOffer();

  // The stage was lost for good and the defeat has been raised: move to the finished state.
  virtual void FinishAfterDefeat() = 0;
  // A continue was granted and Life is 1: resume play.
  virtual void ResumeAfterContinue() = 0;

 private:
  void ContinueInGameInner() final;
  void Defeat();
};

}  // namespace Brindle::MiniGames::Continue
