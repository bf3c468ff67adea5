/*
 * Exercises one Item inside a running stage 2 checkout scene: delayed removal, floating and
 * gliding while held, and turning to look at a point. The fixture spawns the item from the first
 * item prefab and keeps both its component pointer and a Ref to its object, so a test can see when
 * the object has gone. Delays, glides and turns advance with scene frames, so the tests make a
 * call, run enough frames and then read the transform. The look-at cases reuse the fixture with
 * four combinations of pose and label.
 */
#include <gtest/gtest.h>

#include <string>

#include "CheckoutScene.h"
#include "game/MiniGames/Scanning/Barcode.h"

namespace scanning {
namespace {

using Brindle::MiniGames::Scanning::Item;
using engine::Vector3;

// A piece of goods made on the title screen of stage 2, floating where it is put.
class ItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    checkout.Frames(2);
    const engine::Template& recipe = checkout.managers.prefabs->ItemPrefabs().front();
    engine::GameObject& object = checkout.Scene().Instantiate(recipe, nullptr, {5, 3, 5});
    item = object.GetComponent<Item>();
    ASSERT_NE(item, nullptr);
    // Set before another frame runs, so the item does not start to fall from y = 3.
    item->SetIsHolding(true);
    ref = &object;
  }

  CheckoutScene checkout{2};
  Item* item = nullptr;
  // Becomes null once the object is destroyed, which the raw item pointer cannot show. After that,
  // item must not be used.
  engine::Ref<engine::GameObject> ref;
};

// At 60 frames a second the first delay is 30 frames and the second 6. The object still being
// there after 12 frames shows that the shorter second call did not take over; by frame 32 the
// first delay has run out.
TEST_F(ItemTest, DestroyTwiceRemovesOnceAfterTheFirstDelay) {
  ASSERT_NE(item->Barcode(), nullptr);
  item->Destroy(0.5f);
  item->Destroy(0.1f);
  EXPECT_EQ(item->Barcode(), nullptr) << "a removed item shows no barcode";
  checkout.Frames(12);
  EXPECT_NE(ref, nullptr);
  checkout.Frames(20);
  EXPECT_EQ(ref, nullptr);
}

TEST_F(ItemTest, HeldItemFloatsAndGlidesToItsNewParent) {
  checkout.Frames(30);
  EXPECT_NEAR(item->GetTransform().GetPosition().y, 3.0f, 1e-4f) << "no gravity while held";
  engine::GameObject& target = checkout.Scene().CreateGameObject("Target");
  target.GetTransform().SetPosition({6, 2, 4});
  item->SetParent(target.GetTransform());
  EXPECT_EQ(item->GetTransform().GetParent(), &target.GetTransform());
  checkout.Frames(31);
  EXPECT_LT(glm::distance(item->GetTransform().GetPosition(), Vector3(6, 2, 4)), 1e-4f);
}

struct LookAtCase {
  bool upsideDown;
  bool labelled;
};

class ItemLookAtTest : public ItemTest, public ::testing::WithParamInterface<LookAtCase> {};

TEST_P(ItemLookAtTest, TurnsUprightShowingItsLabelOrItsRightSideAndKeepsAnUpsideDownItemUpsideDown) {
  if (!GetParam().labelled) {
    checkout.Scene().Destroy(*item->GetComponentInChildren<Brindle::MiniGames::Scanning::Barcode>());
    // The destroyed label gets a frame to disappear before the item is asked for it.
    checkout.Frames(1);
    ASSERT_EQ(item->Barcode(), nullptr);
  }
  const Vector3 target{5, 3, -5};  // straight along -z
  // Tipped and yawed, so the label starts well away from the target.
  const engine::Quaternion yawed = glm::angleAxis(glm::radians(130.0f), Vector3(0, 1, 0));
  item->GetTransform().SetRotation(yawed * (GetParam().upsideDown
                                                ? glm::angleAxis(glm::radians(170.0f), Vector3(1, 0, 0))
                                                : glm::angleAxis(glm::radians(20.0f), Vector3(1, 0, 0))));
  // 0.3 s is 18 frames, so the 20 that follow cover the whole turn.
  item->LookAt(target, 0.3f);
  checkout.Frames(20);
  const engine::Transform& t = item->GetTransform();
  EXPECT_NEAR(t.Up().y, GetParam().upsideDown ? -1.0f : 1.0f, 1e-3f);
  if (GetParam().labelled) {
    const Vector3 label = item->Barcode()->GetTransform().Forward();
    EXPECT_NEAR(label.z, -1.0f, 1e-3f) << "the label faces the target";
  } else {
    // Yaw -90 turns the forward axis from -z to +x when upright; +90 to -x when upside down.
    EXPECT_NEAR(t.Forward().x, GetParam().upsideDown ? -1.0f : 1.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Poses, ItemLookAtTest,
                         ::testing::Values(LookAtCase{false, true}, LookAtCase{true, true},
                                           LookAtCase{false, false}, LookAtCase{true, false}),
                         [](const auto& info) {
                           return std::string(info.param.upsideDown ? "UpsideDown" : "Upright") +
                                  (info.param.labelled ? "Labelled" : "Plain");
                         });

}  // namespace
}  // namespace scanning
