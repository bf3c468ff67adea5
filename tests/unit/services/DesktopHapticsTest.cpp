/*
 * Checks how haptic requests become motor strengths and durations, and how the desktop review flow
 * tracks a prompt that is due. The haptics tests replace the rumble output with a recorder and
 * compare what reached it, so no device is needed. The review test walks through the order of use:
 * request a flow, launch it, then report the prompt as shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/services/DesktopHaptics.h"
#include "engine/services/DesktopReview.h"

using engine::services::DesktopHaptics;
using engine::services::DesktopReview;
using engine::services::Review;

namespace {

struct Rumble {
  float low;
  float high;
  int durationMs;
  bool operator==(const Rumble&) const = default;
};

class RecordingRumble : public engine::services::RumbleOutput {
 public:
  void Rumble(float low, float high, int durationMs) override { rumbles.push_back({low, high, durationMs}); }
  // The leading :: is needed because inside this class the plain name Rumble means the method
  // above, not the struct.
  std::vector<::Rumble> rumbles;
};

struct HapticCase {
  const char* name;
  std::function<void(DesktopHaptics&)> play;
  std::vector<Rumble> expected;
};

TEST(DesktopHapticsTest, SharpnessMovesStrengthFromTheHeavyToTheCrispMotor) {
  // The low motor gets intensity times (1 - sharpness) and the high motor intensity times
  // sharpness: 1.0 at 0.25 gives 0.75 and 0.25. Both inputs are first limited to 0 to 1.
  // Transients last 40 ms, and continuous durations are turned from seconds into milliseconds. An
  // effect with no strength or no length sends nothing at all.
  const HapticCase cases[] = {
      {"heavy transient", [](DesktopHaptics& h) { h.PlayTransient(0.8f, 0.0f); }, {{0.8f, 0.0f, 40}}},
      {"crisp transient", [](DesktopHaptics& h) { h.PlayTransient(1.0f, 1.0f); }, {{0.0f, 1.0f, 40}}},
      {"mixed transient", [](DesktopHaptics& h) { h.PlayTransient(0.5f, 0.5f); }, {{0.25f, 0.25f, 40}}},
      {"continuous", [](DesktopHaptics& h) { h.PlayContinuous(1.0f, 0.25f, 0.15f); }, {{0.75f, 0.25f, 150}}},
      {"out-of-range values are clamped",
       [](DesktopHaptics& h) { h.PlayTransient(2.0f, -1.0f); },
       {{1.0f, 0.0f, 40}}},
      {"zero intensity is not felt", [](DesktopHaptics& h) { h.PlayTransient(0.0f, 0.5f); }, {}},
      {"zero duration is not felt", [](DesktopHaptics& h) { h.PlayContinuous(1.0f, 0.5f, 0.0f); }, {}},
      {"success", [](DesktopHaptics& h) { h.PlaySuccess(); }, {{0.8f * 0.4f, 0.8f * 0.6f, 120}}},
  };
  for (const HapticCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingRumble rumble;
    DesktopHaptics haptics(rumble);
    c.play(haptics);
    // Stops on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(rumble.rumbles.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_FLOAT_EQ(rumble.rumbles[i].low, c.expected[i].low);
      EXPECT_FLOAT_EQ(rumble.rumbles[i].high, c.expected[i].high);
      EXPECT_EQ(rumble.rumbles[i].durationMs, c.expected[i].durationMs);
    }
  }
}

TEST(DesktopHapticsTest, NothingIsFeltWhileInactive) {
  RecordingRumble rumble;
  DesktopHaptics haptics(rumble);
  EXPECT_TRUE(haptics.IsActive());
  haptics.SetActive(false);
  EXPECT_FALSE(haptics.IsActive());
  haptics.PlayTransient(1.0f, 0.5f);
  haptics.PlayContinuous(1.0f, 0.5f, 1.0f);
  haptics.PlaySuccess();
  EXPECT_TRUE(rumble.rumbles.empty());
  haptics.SetActive(true);
  haptics.PlaySuccess();
  // Just one rumble shows that the three effects played while inactive were dropped, not saved for
  // later.
  EXPECT_EQ(rumble.rumbles.size(), 1u);
}

TEST(DesktopReviewTest, ALaunchedFlowLeavesAPromptDueUntilShown) {
  DesktopReview review;
  std::optional<Review::FlowInfo> flow;
  bool requested = false;
  bool launched = false;
  review.RequestReviewFlow([&](std::optional<Review::FlowInfo> result) {
    requested = true;
    flow = result;
  });
  // The callback has to run before RequestReviewFlow returns, as nothing in between could trigger
  // it.
  ASSERT_TRUE(requested);
  ASSERT_TRUE(flow);
  // Only launching the flow makes a prompt due; asking for one does not.
  EXPECT_FALSE(review.IsPromptDue());
  review.LaunchReviewFlow(*flow, [&] { launched = true; });
  EXPECT_TRUE(launched);
  EXPECT_TRUE(review.IsPromptDue());
  review.PromptShown();
  EXPECT_FALSE(review.IsPromptDue());
}

}  // namespace
