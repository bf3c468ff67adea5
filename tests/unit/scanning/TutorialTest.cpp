#include <gtest/gtest.h>

#include "CheckoutScene.h"
#include "engine/core/Scene.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/ViewModels/ScanningMiniGameViewModel.h"
#include "game/Views/InGameView.h"

namespace scanning {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::ViewModels::ScanningMiniGameViewModel;
using Brindle::Views::InGameView;

ScanningMiniGameViewModel& ViewModel(CheckoutScene& checkout) {
  return *checkout.GetScene().FindComponent<ScanningMiniGameViewModel>(true);
}

TEST(TutorialVideoTest, PlayingHoldsGameTimeForTheClipLengthOfRealTime) {
  CheckoutScene checkout{1};
  checkout.Frames(2);
  auto* view = checkout.GetScene().FindComponent<InGameView>(true);
  ASSERT_NE(view, nullptr);
  const float clip = view->videoPlayer->ClipLength();
  ASSERT_GT(clip, 1.0f);
  const float gameTime = checkout.GetScene().GetTime().time();

  view->OnPlayTutorialVideoButtonPushed();
  EXPECT_TRUE(checkout.manager->ShowTutorialVideo()->Value());
  EXPECT_EQ(checkout.GetScene().GetTime().timeScale(), 0);
  checkout.Frame();
  EXPECT_TRUE(view->tutorialVideoView->IsActiveInHierarchy());
  EXPECT_TRUE(view->videoPlayer->IsPlaying());
  checkout.Frames(static_cast<int>(clip * 60) - 3);
  EXPECT_FLOAT_EQ(checkout.GetScene().GetTime().time(), gameTime) << "the holding time does not grow";
  EXPECT_TRUE(checkout.manager->ShowTutorialVideo()->Value());
  checkout.Frames(4);
  EXPECT_FALSE(checkout.manager->ShowTutorialVideo()->Value());
  EXPECT_EQ(checkout.GetScene().GetTime().timeScale(), 1);
  checkout.Frame();
  EXPECT_FALSE(view->tutorialVideoView->IsActiveInHierarchy());
}

TEST(TutorialVideoTest, StoppingEndsTheVideoAndItsPendingCallAtOnce) {
  CheckoutScene checkout{1};
  checkout.Frames(2);
  auto& model = ViewModel(checkout);
  EXPECT_TRUE(model.PlayTutorialVideoCommand()->Execute(10.0f));
  checkout.Frames(30);
  EXPECT_TRUE(model.StopTutorialVideoCommand()->Execute());
  EXPECT_FALSE(checkout.manager->ShowTutorialVideo()->Value());
  EXPECT_EQ(checkout.GetScene().GetTime().timeScale(), 1);
  // A second video must not be cut short by the first one's delayed call.
  EXPECT_TRUE(model.PlayTutorialVideoCommand()->Execute(20.0f));
  checkout.Frames(60 * 11);
  EXPECT_TRUE(checkout.manager->ShowTutorialVideo()->Value());
  model.StopTutorialVideoCommand()->Execute();
}

TEST(TutorialVideoTest, CommandsDoNothingOutsidePlay) {
  CheckoutScene checkout{2};
  checkout.Frames(2);
  ASSERT_EQ(checkout.SceneState(), SceneStateType::Title);
  auto& model = ViewModel(checkout);
  EXPECT_FALSE(model.PlayTutorialVideoCommand()->Execute(4.0f));
  EXPECT_FALSE(checkout.manager->ShowTutorialVideo()->Value());
  EXPECT_EQ(checkout.GetScene().GetTime().timeScale(), 1);
  EXPECT_FALSE(model.StopTutorialVideoCommand()->Execute());
}

struct Flags {
  bool one, two, three, four;
  friend bool operator==(const Flags&, const Flags&) = default;
};

Flags Read(CheckoutScene& checkout) {
  auto& m = *checkout.manager;
  return {m.ShowTutorial1()->Value(), m.ShowTutorial2()->Value(), m.ShowTutorial3()->Value(),
          m.ShowTutorial4()->Value()};
}

TEST(TutorialMessagesTest, FirstStageShowsTheMessagesInTurnAroundTheFirstScan) {
  CheckoutScene checkout{1};
  checkout.Frames(40);
  EXPECT_EQ(Read(checkout), (Flags{true, false, false, false})) << "the barcode is not in view yet";
  Brindle::Automation::ScanningStrategy bot;
  checkout.onInput = [&](engine::input::Input& input) { bot.Act(checkout.GetScene(), input); };
  bool sawTwo = false;
  ASSERT_TRUE(checkout.RunUntil(
      [&] {
        sawTwo = sawTwo || Read(checkout) == Flags{false, true, false, false};
        return checkout.manager->ScannedCount()->Value() == 1;
      },
      60 * 10));
  EXPECT_TRUE(sawTwo) << "message 2 shows while the barcode is in view";
  checkout.onInput = nullptr;
  const float s = checkout.manager->scannerInTime;
  checkout.Frames(static_cast<int>(60 * (1.0f - s)) + 30);  // about 1 s after the scan started
  EXPECT_EQ(Read(checkout), (Flags{false, false, true, false}));
  checkout.Frames(120);  // about 3 s after the scan started
  EXPECT_EQ(Read(checkout), (Flags{false, false, false, true}));
}

TEST(TutorialMessagesTest, LaterStagesShowNone) {
  CheckoutScene checkout{2};
  checkout.Frames(2);
  checkout.managers.application->StartInGame();
  checkout.Frames(60);
  EXPECT_EQ(checkout.SceneState(), SceneStateType::InGame);
  EXPECT_EQ(Read(checkout), (Flags{false, false, false, false}));
}

}  // namespace
}  // namespace scanning
