/*
 * Measures the pace of a stage in frames and follows the scanner's motion. PacedPlay puts the bot
 * behind an input hook that can hold it back after each item is taken, which makes scans quick or
 * slow and so decides the stars and the result. It also counts the frames from the last scan's
 * transition to the result. The motion test uses no bot: it publishes the scan message itself and
 * compares the scanner's position with its rest and its destination.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "CheckoutScene.h"
#include "engine/rx/MessageBroker.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/MessageArgs/ScanMotionMessageArgs.h"
#include "game/MessageReceivers/ScanMotionMessageReceiver.h"

namespace scanning {
namespace {

using Brindle::Enums::GameStateType;
using Brindle::Enums::SceneStateType;

constexpr int StageFrames = 60 * 90;
// 0.7 s at 60 frames a second, give or take the frame the wait resolves in.
constexpr std::int64_t TransitionFrames = 42;

// Plays stage 1 with the bot, which waits waitFrames after each item is taken before it starts to turn it.
struct PacedPlay {
  // The hook captures this, so the object must stay in place for as long as the scene runs frames.
  explicit PacedPlay(CheckoutScene& checkout, int waitFrames) : checkout(checkout), waitFrames(waitFrames) {
    checkout.onInput = [this](engine::input::Input& input) {
      if (this->checkout.SceneState() != SceneStateType::InGame) return;
      Brindle::MiniGames::Scanning::Item* held = this->checkout.Held();
      // A change to null between items counts too, so the wait starts again for each new item.
      if (held != lastHeld) {
        lastHeld = held;
        heldFrames = 0;
      }
      // The count is raised before the comparison, so a wait of 0 lets the bot act on the first
      // frame.
      if (++heldFrames > this->waitFrames) {
        bot.Act(this->checkout.GetScene(), input);
      } else if (input.GetPointer()) {
        // A finger left down would hold the next item still, which can scan it before the wait is
        // over.
        input.InjectRelease();
      }
    };
  }

  // Plays to the result; returns the frames from the last scan's transition to the result.
  std::int64_t FramesFromLastScanToResult() {
    std::int64_t transitionFrame = -1;
    const auto& time = checkout.GetScene().GetTime();
    const bool ended = checkout.RunUntil(
        [&] {
          // Keeps only the first sighting. The state is entered after the last item, so the count
          // starts there.
          if (transitionFrame < 0 && checkout.GameState() == GameStateType::SceneTransition)
            transitionFrame = time.frameCount();
          return checkout.SceneState() == SceneStateType::ResultVictory ||
                 checkout.SceneState() == SceneStateType::ResultDefeat;
        },
        StageFrames);
    EXPECT_TRUE(ended);
    return time.frameCount() - transitionFrame;
  }

  CheckoutScene& checkout;
  int waitFrames;
  Brindle::Automation::ScanningStrategy bot;
  Brindle::MiniGames::Scanning::Item* lastHeld = nullptr;
  int heldFrames = 0;
};

TEST(ScanTimingTest, QuickScansWinThreeStarsSevenTenthsOfASecondAfterTheLastItem) {
  CheckoutScene checkout{1};
  PacedPlay play(checkout, 0);
  EXPECT_NEAR(play.FramesFromLastScanToResult(), TransitionFrames, 1);
  EXPECT_EQ(checkout.SceneState(), SceneStateType::ResultVictory);
  EXPECT_EQ(checkout.manager->StarCount()->Value(), 3);
  EXPECT_GE(checkout.manager->Score()->Value(), checkout.manager->StarThreshold3()->Value());
}

TEST(ScanTimingTest, ScansSlowerThanFiveSecondsLoseWithNoStars) {
  CheckoutScene checkout{1};
  // The wait alone is 6 s. ScoringTest's table gives 90 for 5.1 s, so five scans slower than that
  // earn at most 450, short of the 500 that one star needs on five items.
  PacedPlay play(checkout, 60 * 6);
  EXPECT_NEAR(play.FramesFromLastScanToResult(), TransitionFrames, 1);
  EXPECT_EQ(checkout.SceneState(), SceneStateType::ResultDefeat);
  EXPECT_EQ(checkout.manager->StarCount()->Value(), 0);
  EXPECT_EQ(checkout.manager->ScannedCount()->Value(), 5);
  EXPECT_LT(checkout.manager->Score()->Value(), checkout.manager->StarThreshold1()->Value());
}

TEST(ScanMotionTest, ScannerGoesOutToTheBarcodeAndBackAndRestartsOnANewScan) {
  CheckoutScene checkout{2};
  checkout.Frames(2);
  auto* receiver = checkout.GetScene().FindComponent<Brindle::MessageReceivers::ScanMotionMessageReceiver>();
  ASSERT_NE(receiver, nullptr);
  ASSERT_NE(receiver->ScannerTransform(), nullptr) << "a scanner skin is shown";
  const auto rest = receiver->InitialPosition();
  EXPECT_LT(glm::distance(receiver->ScannerTransform()->GetPosition(), rest), 1e-4f);

  engine::rx::MessageBroker::Default().Publish(Brindle::MessageArgs::ScanMotionMessageArgs());
  float nearest = 1e9f;
  // The loop runs past 0.5 s, or 30 frames, and keeps the smallest distance, because the scanner
  // may already be on its way back when it ends.
  for (int frame = 0; frame < 36; ++frame) {
    checkout.Frame();
    nearest = std::min(
        nearest, glm::distance(receiver->ScannerTransform()->GetPosition(), receiver->ScannerDestination()));
  }
  EXPECT_LT(nearest, 1e-3f) << "out at the barcode after 0.5 s";
  checkout.Frames(10);
  const float halfWayBack = glm::distance(receiver->ScannerTransform()->GetPosition(), rest);
  EXPECT_GT(halfWayBack, 1e-3f);

  engine::rx::MessageBroker::Default().Publish(Brindle::MessageArgs::ScanMotionMessageArgs());
  // No frame runs between the publish and this check, so the snap to rest has to happen inside the
  // publish call.
  EXPECT_LT(glm::distance(receiver->ScannerTransform()->GetPosition(), rest), 1e-4f)
      << "snapped back to rest";
  checkout.Frames(10);
  EXPECT_GT(glm::distance(receiver->ScannerTransform()->GetPosition(), rest), 1e-3f) << "moving out again";
  checkout.Frames(60);
  EXPECT_LT(glm::distance(receiver->ScannerTransform()->GetPosition(), rest), 1e-4f) << "back at rest";
}

}  // namespace
}  // namespace scanning
