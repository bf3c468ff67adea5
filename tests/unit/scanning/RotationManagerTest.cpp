/*
 * Scripts a finger against the rotator and checks how drags, holding still and release turn the
 * held item, and when the scan condition IsOK becomes true. A test sets press, move or release and
 * then steps a frame, during which the fixture's input hook passes them on. Face puts the barcode
 * in or out of the camera's view, so that turning and visibility can be tested apart. The title
 * test builds its own stage 2 scene and injects its input directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "CheckoutScene.h"
#include "game/Enums/SceneStateType.h"
#include "game/MiniGames/Scanning/Barcode.h"

namespace scanning {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 Finger{270, 380};

// Stage 1 in play with the title item settled in the rotator; the player's finger is scripted.
class RotationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Values are cleared once injected, so the finger stays down and still on later frames until a
    // test sets move or release.
    checkout.onInput = [this](engine::input::Input& input) {
      if (press) input.InjectPress(*press);
      if (move) input.InjectMove(*move);
      if (release) input.InjectRelease();
      press.reset();
      move.reset();
      release = false;
    };
    checkout.Frames(40);
    ASSERT_NE(checkout.Held(), nullptr);
    // Fixed here because the numbers in the tests depend on them: 360 degrees for a drag of one
    // screen width, and an inertia step multiplied by 0.9 each frame.
    checkout.Rotation().sensitivity = 360;
    checkout.Rotation().inertiaDecay = 0.9f;
  }

  // Turns the held item so its barcode looks straight at the camera, or straight away from it.
  void Face(bool towardsCamera) {
    engine::Transform& item = checkout.Held()->GetTransform();
    const Vector3 eye = checkout.Rotation().mainCamera->GetTransform().GetPosition();
    Vector3 forward = glm::normalize(eye - item.GetPosition());
    if (!towardsCamera) forward = -forward;
    // The line to the camera must not be vertical, or its cross product with world up is zero and
    // cannot be normalized. The three vectors become the matrix columns, so the item's local z
    // ends up along forward.
    const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), forward));
    item.SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
  }

  Quaternion HeldRotation() { return checkout.Held()->GetTransform().GetRotation(); }
  bool IsOK() { return checkout.Rotation().IsOK()->Value(); }

  CheckoutScene checkout{1};
  std::optional<Vector2> press;
  std::optional<Vector2> move;
  bool release = false;
};

TEST_F(RotationManagerTest, QuarterScreenDragRightTurnsMinusNinetyDegreesAboutWorldUp) {
  Face(false);
  press = Finger;
  checkout.Frame();
  const Quaternion before = HeldRotation();
  // A quarter of the 540 pixel width is 135 pixels, and 135 / 540 * 360 = 90 degrees.
  move = Finger + Vector2(540.0f / 4, 0);
  checkout.Frame();
  // Multiplying by the inverse on the right leaves the turn in world axes. The absolute dot
  // product is compared because q and -q are the same rotation.
  const Quaternion turn = HeldRotation() * glm::inverse(before);
  const Quaternion expected = glm::angleAxis(glm::radians(-90.0f), Vector3(0, 1, 0));
  EXPECT_NEAR(std::abs(glm::dot(turn, expected)), 1.0f, 1e-4f);
  EXPECT_TRUE(checkout.Rotation().IsRotating()->Value());
}

TEST_F(RotationManagerTest, HoldingStillScansOnlyFromTheSecondFrameAndOnlyInView) {
  Face(false);
  press = Finger;
  checkout.Frame();
  EXPECT_FALSE(IsOK());
  checkout.Frames(3);
  EXPECT_FALSE(checkout.Rotation().CanScanRotation());
  EXPECT_FALSE(IsOK()) << "the barcode faces away";
  Face(true);
  checkout.Frame();
  EXPECT_TRUE(checkout.Rotation().CanScanRotation());
  EXPECT_TRUE(IsOK());
}

TEST_F(RotationManagerTest, FirstFrameOfAPressNeverScans) {
  Face(true);
  press = Finger;
  checkout.Frame();
  EXPECT_FALSE(IsOK());
  EXPECT_EQ(checkout.GameState(), Brindle::Enums::GameStateType::Holding);
  checkout.Frame();
  EXPECT_TRUE(IsOK());
}

// A moving finger does not scan even with the barcode in view. The release must both scan and drop
// the inertia that the last 0.2 degree step would otherwise leave.
TEST_F(RotationManagerTest, ReleasingWithTheBarcodeInViewStopsDeadAndScans) {
  Face(true);
  press = Finger;
  checkout.Frame();
  move = Finger + Vector2(0.3f, 0);  // a step of 0.2 degrees: still turning
  checkout.Frame();
  EXPECT_FALSE(IsOK());
  release = true;
  checkout.Frame();
  EXPECT_TRUE(IsOK());
  EXPECT_FALSE(checkout.Rotation().IsRotating()->Value());
}

TEST_F(RotationManagerTest, InertiaDecaysGeometricallyAndStopsBelowATenthOfADegree) {
  Face(false);
  press = Finger;
  checkout.Frame();
  // 1.5 pixels of a 540 pixel screen at 360 degrees a width: one degree a frame.
  for (int i = 1; i <= 3; ++i) {
    move = Finger + Vector2(1.5f * static_cast<float>(i), 0);
    checkout.Frame();
  }
  release = true;
  int turningFrames = 0;
  // From one degree, 0.9^21 is about 0.109 and 0.9^22 about 0.098, so 21 steps stay above a tenth
  // of a degree. The rest of the 40 frames show that the item has stopped.
  for (int frame = 0; frame < 40; ++frame) {
    const Quaternion before = HeldRotation();
    checkout.Frame();
    // Under the turned till the composed rotation is a hair off unit length, so only a real turn
    // (a step of hundredths of a degree or more) counts.
    if (1.0f - std::abs(glm::dot(before, HeldRotation())) > 1e-7f) ++turningFrames;
  }
  EXPECT_EQ(turningFrames, 21);
  EXPECT_FALSE(IsOK()) << "the barcode still faces away";
}

TEST(RotationManagerTitleTest, TitleTumblesTheItemButWritesNoPlayState) {
  CheckoutScene checkout{2};
  checkout.onInput = [](engine::input::Input& input) {
    input.InjectPress({270, 380});
    input.InjectMove({270.0f + static_cast<float>(input.ScreenWidth()) / 8, 380});
  };
  checkout.Frames(2);
  ASSERT_EQ(checkout.SceneState(), Brindle::Enums::SceneStateType::Title);
  ASSERT_NE(checkout.Held(), nullptr);
  const Quaternion before = checkout.Held()->GetTransform().GetRotation();
  checkout.Frames(10);
  // A dot product below 0.99999 means a turn of more than about half a degree.
  EXPECT_LT(std::abs(glm::dot(before, checkout.Held()->GetTransform().GetRotation())), 0.99999f);
  EXPECT_FALSE(checkout.Rotation().IsRotating()->Value());
  EXPECT_FALSE(checkout.Rotation().IsOK()->Value());
  EXPECT_FALSE(checkout.Held()->Barcode()->IsHighlighted());
}

}  // namespace
}  // namespace scanning
