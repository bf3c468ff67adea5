/*
 * Checks the tutorial clip and the four tutorial messages of the first stage. The clip is opened
 * by a tap, by the view's handler or by the view model's command; while it plays, the game's time
 * scale is 0, yet frames go on and move the clip. One test records what the clip shows on each
 * frame and then checks the order of captions, turn, beam and tick. The message tests read the
 * four flags together, so a message counts as shown only when the other three are off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "CheckoutScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/ViewModels/ScanningMiniGameViewModel.h"
#include "game/Views/InGameView.h"

namespace scanning {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::ViewModels::ScanningMiniGameViewModel;
using Brindle::Views::InGameView;

// The result is dereferenced unchecked, so the scene must hold a view model.
ScanningMiniGameViewModel& ViewModel(CheckoutScene& checkout) {
  return *checkout.Scene().FindComponent<ScanningMiniGameViewModel>(true);
}

// Presses and releases the pointer over the middle of a UI object, as a player's tap.
void Tap(CheckoutScene& checkout, const std::string& name) {
  const engine::GameObject* object = engine::ui::FindUiObject(checkout.Scene(), name);
  // A failed assertion leaves only this helper; the calling test goes on and fails at its own next
  // check.
  ASSERT_NE(object, nullptr) << name;
  const engine::Vector2 at = object->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center();
  // Press and release get a frame each, so that the UI sees the pointer go down and then up. Any
  // hook the test had set is replaced, and none is left at the end.
  checkout.onInput = [at](engine::input::Input& input) { input.InjectPress(at); };
  checkout.Frame();
  checkout.onInput = [](engine::input::Input& input) { input.InjectRelease(); };
  checkout.Frame();
  checkout.onInput = nullptr;
}

// The cast to a reference throws std::bad_cast if the graphic is not a Text, so a wrong object
// cannot pass as an empty caption.
std::string TextOf(const engine::Ref<engine::ui::Graphic>& graphic) {
  return dynamic_cast<const engine::ui::Text&>(*graphic).GetText();
}

// One frame of the clip as the player sees it.
struct ClipFrame {
  std::string caption;
  float frontWidth;
  float barcodeWidth;
  float barcodeX;
  float handX;
  bool beamShown;
  float beamY;
  bool tickShown;
};

TEST(TutorialVideoTest, TheHelpButtonPlaysAHandTurningTheItemUntilItsBarcodeShowsThenTheScan) {
  CheckoutScene checkout{1};
  checkout.Frames(2);
  auto& view = *checkout.Scene().FindComponent<InGameView>(true);
  Tap(checkout, "TutorialVideoButton");
  ASSERT_TRUE(view.tutorialVideoView->IsActiveInHierarchy());
  auto& clip = *view.videoPlayer;
  ASSERT_TRUE(clip.IsPlaying());

  // The dim reaches every corner of the screen, so no rounded edge lets the play show through.
  const auto* dim = view.tutorialVideoView->GetComponentInChildren<engine::ui::Image>();
  ASSERT_NE(dim, nullptr);
  const engine::ui::Rect screen{{0, 0},
                                {static_cast<float>(checkout.Input().ScreenWidth()),
                                 static_cast<float>(checkout.Input().ScreenHeight())}};
  EXPECT_EQ(dim->GetComponent<engine::ui::RectTransform>()->GetScreenRect(), screen);
  const float aspect = screen.Width() / screen.Height();
  for (engine::Vector2 corner : {engine::Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_FLOAT_EQ(engine::ui::SpriteCoverage(dim->GetSprite(), corner, aspect), 1);

  std::vector<ClipFrame> frames;
  // The limit of 1200 frames, or 20 s, keeps a clip that never ends from looping forever; the
  // assertion after the loop then fails.
  for (int frame = 0; frame < 1200 && clip.IsPlaying(); ++frame) {
    // Recorded before the scene steps, so the first entry is the opening pose and the last is one
    // where the clip was still playing.
    frames.push_back({clip.caption->GetText(), clip.frontFace->GetSizeDelta().x,
                      clip.barcodeFace->GetSizeDelta().x, clip.barcodeFace->GetAnchoredPosition().x,
                      clip.hand->GetTransform().GetLocalPosition().x, clip.scanBeam->IsActiveInHierarchy(),
                      clip.scanBeam->GetTransform().GetLocalPosition().y,
                      clip.scanFlash->IsActiveInHierarchy()});
    checkout.Frame();
  }
  ASSERT_FALSE(clip.IsPlaying()) << "the clip ends";
  ASSERT_GT(frames.size(), 10u);

  // The words are the game's own first three tutorial messages, in their order.
  std::vector<std::string> captions;
  // Repeats in a row are merged, so the list holds the changes of caption. One that came back
  // later would appear twice and fail the comparison.
  for (const ClipFrame& frame : frames)
    if (captions.empty() || captions.back() != frame.caption) captions.push_back(frame.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{TextOf(view.tutorialMessage1), TextOf(view.tutorialMessage2),
                                                TextOf(view.tutorialMessage3)}));

  // First the front faces the player, the barcode hidden edge-on; the hand's swipe turns the barcode
  // side round until it faces the player squarely.
  const float faceWidth = frames.front().frontWidth;
  ASSERT_GT(faceWidth, 0);
  EXPECT_NEAR(frames.front().barcodeWidth, 0, 1e-3f);
  // Becomes the index of the first frame where the front has shrunk to nothing, which is a quarter
  // turn from the start.
  std::size_t turned = 0;
  while (turned < frames.size() && frames[turned].frontWidth > 1e-3f) ++turned;
  ASSERT_LT(turned, frames.size()) << "the front turns away";
  EXPECT_NEAR(frames[turned].barcodeWidth, faceWidth, 1e-2f) << "the barcode side faces the player";
  EXPECT_NEAR(frames[turned].barcodeX, 0, 1e-2f) << "in the item's middle";
  EXPECT_GT(frames[turned].handX, frames.front().handX + faceWidth / 2) << "the hand swipes across";
  // The barcode side may pause but never narrow, so the turn goes one way without swinging back.
  for (std::size_t index = 1; index <= turned; ++index)
    EXPECT_GE(frames[index].barcodeWidth, frames[index - 1].barcodeWidth) << "frame " << index;

  // Only then the beam passes down over the barcode, and the tick follows it.
  std::vector<float> beam;
  // The frame count stands for "not seen yet", so the first tick sets the index, later ones leave
  // it alone, and a clip with no tick fails the check below.
  std::size_t ticked = frames.size();
  for (std::size_t index = 0; index < frames.size(); ++index) {
    if (frames[index].beamShown) {
      EXPECT_GT(index, turned);
      beam.push_back(frames[index].beamY);
    }
    if (frames[index].tickShown && ticked == frames.size()) ticked = index;
  }
  // With three or more samples, comparing the first with the last shows a movement and not a
  // single flash.
  ASSERT_GE(beam.size(), 3u);
  EXPECT_LT(beam.back(), beam.front()) << "the beam sweeps down";
  ASSERT_LT(ticked, frames.size());
  EXPECT_FALSE(frames[ticked].beamShown);
  EXPECT_EQ(frames[ticked].caption, TextOf(view.tutorialMessage3));
  EXPECT_TRUE(frames.back().tickShown) << "the scanned picture holds to the end";
}

TEST(TutorialVideoTest, PlayingHoldsGameTimeForTheClipLengthOfRealTime) {
  CheckoutScene checkout{1};
  checkout.Frames(2);
  auto* view = checkout.Scene().FindComponent<InGameView>(true);
  ASSERT_NE(view, nullptr);
  const float clip = view->videoPlayer->ClipLength();
  ASSERT_GT(clip, 1.0f);
  const float gameTime = checkout.Scene().GetTime().time();

  view->OnPlayTutorialVideoButtonPushed();
  EXPECT_TRUE(checkout.manager->ShowTutorialVideo()->Value());
  // Game time stands still while the clip plays, so the clip's end has to be timed in real time.
  EXPECT_EQ(checkout.Scene().GetTime().timeScale(), 0);
  checkout.Frame();
  EXPECT_TRUE(view->tutorialVideoView->IsActiveInHierarchy());
  EXPECT_TRUE(view->videoPlayer->IsPlaying());
  // Stops just short of the end. A clip of 4 s would be at frame 1 + 237 = 238 of 240 here, and
  // the 4 frames run further down carry it past the end.
  checkout.Frames(static_cast<int>(clip * 60) - 3);
  EXPECT_FLOAT_EQ(checkout.Scene().GetTime().time(), gameTime) << "the holding time does not grow";
  EXPECT_TRUE(checkout.manager->ShowTutorialVideo()->Value());
  checkout.Frames(4);
  EXPECT_FALSE(checkout.manager->ShowTutorialVideo()->Value());
  EXPECT_EQ(checkout.Scene().GetTime().timeScale(), 1);
  // The flag is already off, but the view gets one more frame to follow it and hide.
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
  EXPECT_EQ(checkout.Scene().GetTime().timeScale(), 1);
  // A second video must not be cut short by the first one's delayed call.
  EXPECT_TRUE(model.PlayTutorialVideoCommand()->Execute(20.0f));
  // These 11 s pass the moment when the first video's 10 s call would have come, 9.5 s into the
  // second video, and stay within the second one's own 20 s.
  checkout.Frames(60 * 11);
  EXPECT_TRUE(checkout.manager->ShowTutorialVideo()->Value());
  model.StopTutorialVideoCommand()->Execute();
}

TEST(TutorialVideoTest, CommandsDoNothingOutsidePlay) {
  CheckoutScene checkout{2};
  checkout.Frames(2);
  ASSERT_EQ(checkout.SceneState(), SceneStateType::Title);
  auto& model = ViewModel(checkout);
  // Execute returns false when the command may not run, and neither the flag nor the time scale
  // changes.
  EXPECT_FALSE(model.PlayTutorialVideoCommand()->Execute(4.0f));
  EXPECT_FALSE(checkout.manager->ShowTutorialVideo()->Value());
  EXPECT_EQ(checkout.Scene().GetTime().timeScale(), 1);
  EXPECT_FALSE(model.StopTutorialVideoCommand()->Execute());
}

// The defaulted comparison covers all four flags, so an expected value also states which messages
// must be hidden.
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
  checkout.onInput = [&](engine::input::Input& input) { bot.Act(checkout.Scene(), input); };
  bool sawTwo = false;
  ASSERT_TRUE(checkout.RunUntil(
      [&] {
        // Remembered across frames, because message 2 may already be gone when the scan is counted
        // and the run stops.
        sawTwo = sawTwo || Read(checkout) == Flags{false, true, false, false};
        return checkout.manager->ScannedCount()->Value() == 1;
      },
      60 * 10));
  EXPECT_TRUE(sawTwo) << "message 2 shows while the barcode is in view";
  // The finger leaves the screen, so the next item is not held still and scanned at once.
  checkout.onInput = [](engine::input::Input& input) { input.InjectRelease(); };
  checkout.Frame();
  checkout.onInput = nullptr;
  const float s = checkout.manager->scannerInTime;
  checkout.Frames(static_cast<int>(60 * (1.0f - s)) + 30);  // about 1 s after the scan started
  EXPECT_EQ(Read(checkout), (Flags{false, false, true, false}))
      << "scanned " << checkout.manager->ScannedCount()->Value();
  checkout.Frames(120);  // about 3 s after the scan started
  EXPECT_EQ(Read(checkout), (Flags{false, false, false, true}));
}

TEST(TutorialMessagesTest, LaterStagesShowNone) {
  CheckoutScene checkout{2};
  checkout.Frames(2);
  // Play has to be started first; on the title the flags would say nothing about messages during
  // play.
  checkout.managers.application->StartInGame();
  checkout.Frames(60);
  EXPECT_EQ(checkout.SceneState(), SceneStateType::InGame);
  EXPECT_EQ(Read(checkout), (Flags{false, false, false, false}));
}

}  // namespace
}  // namespace scanning
