#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Scene/StoreLayout.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

using Brindle::Scene::StoreLayout;
using engine::Vector3;

// The upgrade screen's first view of the store, before any visit.
class UpgradeFramingTest : public ::testing::Test {
 protected:
  UpgradeFramingTest() : f(Store()) {
    f.Frames(90);
    f.Open();
    f.Frames(30);
    camera = f.application->GetScene().Find("Interior Camera")->GetComponent<engine::render::Camera>();
    panelTop = f.application->GetScene()
                   .Find("Upgrade Panel")
                   ->GetComponent<engine::ui::RectTransform>()
                   ->GetScreenRect()
                   .max.y;
  }

  static UpgradeScene::Setup Store() {
    UpgradeScene::Setup setup;
    setup.withStore = true;
    return setup;
  }

  Vector3 OnScreen(const Vector3& world) { return camera->WorldToScreenPoint(world); }

  UpgradeScene f;
  engine::render::Camera* camera = nullptr;
  float panelTop = 0;
};

TEST_F(UpgradeFramingTest, EveryGondolaSlotShowsAboveThePanel) {
  const int width = f.application->GetInput().ScreenWidth();
  const int height = f.application->GetInput().ScreenHeight();
  ASSERT_GT(panelTop, 0.0f);
  ASSERT_LT(panelTop, static_cast<float>(height));
  int slots = 0;
  for (engine::Transform* slot : f.application->GetScene().Find("Goods")->GetTransform().Children()) {
    const std::string name = slot->GetGameObject().GetName();
    // The end wall and the trolley bay by the entrance are shown by the visit a purchase makes.
    if (name == "Wall" || name == "Trolleys453") continue;
    ++slots;
    const Vector3 top = OnScreen(slot->GetPosition() + Vector3(0, StoreLayout::GondolaSize.y, 0));
    EXPECT_GT(top.z, 0.0f) << name << " is in front of the camera";
    EXPECT_GT(top.x, 0.0f) << name;
    EXPECT_LT(top.x, static_cast<float>(width)) << name;
    EXPECT_GT(top.y, panelTop) << name << " shows above the panel";
    EXPECT_LT(top.y, static_cast<float>(height)) << name;
  }
  EXPECT_EQ(slots, 26);
}

TEST_F(UpgradeFramingTest, TheCeilingTakesLittleOfThePicture) {
  const float height = static_cast<float>(f.application->GetInput().ScreenHeight());
  // Above the far wall's top edge there is only ceiling; the back hall's wall is the farther one.
  const float edge = OnScreen({0, StoreLayout::CeilingHeight, StoreLayout::Wall1Z}).y;
  EXPECT_LT((height - edge) / height, 0.2f);
}

}  // namespace
}  // namespace upgrade
