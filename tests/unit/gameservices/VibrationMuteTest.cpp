/*
 * Checks the vibration button and the static haptic calls beneath it against a FakeHaptics that
 * records each call. A press flips the mute flag, switches the haptics and shows or hides a circle
 * object. The tests press once or twice, then compare the flag, the circle and the recorded calls,
 * including their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/services/FakeHaptics.h"
#include "game/Behaviours/VibrationMute.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Common/Utils/StaticService.h"

using Brindle::Behaviours::VibrationMute;
using Brindle::Common::Utils::HapticUtil;
using Brindle::Common::Utils::StaticService;
using engine::services::FakeHaptics;
using engine::services::Haptics;
using Kind = FakeHaptics::Kind;

namespace {

class VibrationMuteTest : public ::testing::Test {
 protected:
  // The circle starts hidden to match the unmuted state, so that the first press has something to
  // show.
  VibrationMuteTest() {
    circle.SetActive(false);
    mute.circle = circle;
  }

  FakeHaptics haptics;
  StaticService<Haptics>::Binding binding{haptics};
  engine::Scene scene;
  // circle and mute refer to objects owned by scene, so scene must be declared before them.
  engine::GameObject& circle = scene.CreateGameObject("Circle");
  VibrationMute& mute = scene.CreateGameObject("VibrationButton").AddComponent<VibrationMute>();
};

TEST_F(VibrationMuteTest, OnePressSwitchesHapticsOffAndShowsTheCircle) {
  mute.PushedMute();
  EXPECT_TRUE(mute.isMute);
  EXPECT_FALSE(haptics.IsActive());
  EXPECT_TRUE(circle.IsActiveSelf());
  // A call record has the same fields for all kinds; those a kind does not use stay 0 or false.
  EXPECT_THAT(haptics.Calls(), testing::ElementsAre(FakeHaptics::Call{Kind::SetActive, 0, 0, 0, false}));
}

TEST_F(VibrationMuteTest, TwoPressesEndWithHapticsOnTheCircleHiddenAndOneSuccess) {
  mute.PushedMute();
  mute.PushedMute();
  EXPECT_FALSE(mute.isMute);
  EXPECT_TRUE(haptics.IsActive());
  EXPECT_FALSE(circle.IsActiveSelf());
  // The order matters: haptics are switched on before the success pulse is played. Muting plays no
  // pulse.
  EXPECT_THAT(haptics.Calls(), testing::ElementsAre(FakeHaptics::Call{Kind::SetActive, 0, 0, 0, false},
                                                    FakeHaptics::Call{Kind::SetActive, 0, 0, 0, true},
                                                    FakeHaptics::Call{Kind::Success, 0, 0, 0, false}));
}

TEST_F(VibrationMuteTest, WorksWithoutACircle) {
  mute.circle = nullptr;
  mute.PushedMute();
  // The circle is no longer linked to the button, so it keeps the hidden state from the
  // constructor.
  EXPECT_FALSE(circle.IsActiveSelf());
  EXPECT_FALSE(haptics.IsActive());
}

TEST_F(VibrationMuteTest, ADestroyedCircleReadsAsAbsent) {
  scene.Destroy(circle);
  // A frame runs after the destroy and before the presses, so the button has to cope with a
  // reference whose object is gone.
  scene.Frame(1.0f / 60.0f);
  mute.PushedMute();
  mute.PushedMute();
  EXPECT_TRUE(haptics.IsActive());
}

TEST(HapticUtilTest, PulsesReachTheBoundService) {
  FakeHaptics haptics;
  StaticService<Haptics>::Binding binding(haptics);
  // Distinct values for each argument reveal any swap on the way to the service.
  HapticUtil::Transient(0.85f, 0.3f);
  HapticUtil::Continuous(1.0f, 0.1f, 0.15f);
  HapticUtil::Success();
  HapticUtil::SetActive(false);
  EXPECT_THAT(haptics.Calls(),
              testing::ElementsAre(FakeHaptics::Call{Kind::Transient, 0.85f, 0.3f, 0, false},
                                   FakeHaptics::Call{Kind::Continuous, 1.0f, 0.1f, 0.15f, false},
                                   FakeHaptics::Call{Kind::Success, 0, 0, 0, false},
                                   FakeHaptics::Call{Kind::SetActive, 0, 0, 0, false}));
}

}  // namespace
