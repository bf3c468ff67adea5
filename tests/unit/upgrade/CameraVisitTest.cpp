#include <gtest/gtest.h>

#include <string>

#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Scene/StoreLayout.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

using Brindle::Scene::StoreLayout;
using engine::Vector3;

// A little slack for the near-vertical views, whose up lies almost level.
constexpr float LevelSlack = 0.02f;

// The store's interior camera on the open upgrade screen of a rich player.
class CameraVisitTest : public ::testing::Test {
 protected:
  CameraVisitTest() : f(Rich()) {
    f.Frames(90);
    f.Open();
    engine::GameObject* object = f.application->GetScene().Find("Interior Camera");
    camera = &object->GetTransform();
    behaviour = object->GetComponent<Brindle::Behaviours::ControllableCameraBehaviour>();
    startRight = camera->Right();
  }

  static UpgradeScene::Setup Rich() {
    UpgradeScene::Setup setup;
    setup.coins = 1000000;
    setup.withStore = true;
    return setup;
  }

  // Runs frames, failing on any frame the picture is upside down: the camera's up points below the
  // horizon, or left and right swap over.
  void WatchFrames(int count, const std::string& what) {
    for (int frame = 0; frame < count; ++frame) {
      f.Frames(1);
      ASSERT_GT(camera->Up().y, -LevelSlack) << what << ", frame " << frame;
      ASSERT_GT(glm::dot(camera->Right(), startRight), 0.0f) << what << ", frame " << frame;
    }
  }

  UpgradeScene f;
  engine::Transform* camera = nullptr;
  Brindle::Behaviours::ControllableCameraBehaviour* behaviour = nullptr;
  Vector3 startRight{1, 0, 0};
};

TEST_F(CameraVisitTest, AVisitAnywhereNeverTurnsThePictureUpsideDown) {
  const Vector3 eye = StoreLayout::CameraPosition;
  const struct {
    std::string name;
    Vector3 point;
  } visits[] = {
      {"straight below", eye - Vector3(0, 4, 0)},
      {"straight above", eye + Vector3(0, 1, 0)},
      {"below, just behind", eye + Vector3(0.05f, -4, 0.05f)},
      // Just past the vertical, where an upright turn would swing the camera round.
      {"the ceiling just behind", eye + Vector3(0.05f, 1, 0.01f)},
      {"the far corner", Vector3(-StoreLayout::InnerWidth / 2, 0, StoreLayout::Wall2Z)},
  };
  for (const auto& visit : visits) {
    behaviour->LookAt(visit.point, 100.0f, 0.5f, 0.5f, 1.0f);
    WatchFrames(150, visit.name);
    EXPECT_NEAR(glm::dot(camera->Right(), startRight), 1.0f, 1e-3f) << visit.name << ": back at the start";
  }
}

TEST_F(CameraVisitTest, PurchasesVisitTheirUpgradesRightWayUp) {
  for (int round = 0; round < 12; ++round) {
    const std::string button = round % 3 == 0   ? "BuyDecorButton"
                               : round % 3 == 1 ? "BuyGoodsButton"
                                                : "BuyWallpaperButton";
    if (!f.Press(button)) continue;
    WatchFrames(420, button + " in round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace upgrade
