#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "CheckoutScene.h"
#include "engine/render/Camera.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/MessageReceivers/ScanMotionMessageReceiver.h"

namespace scanning {
namespace {

using Brindle::Enums::GameStateType;
using Brindle::Enums::SceneStateType;

// The angle in degrees between the label's face and the line from the label to the camera.
float LabelAngleToCamera(const engine::Transform& label, const engine::Vector3& camera) {
  const engine::Vector3 toCamera = glm::normalize(camera - label.GetPosition());
  return glm::degrees(std::acos(std::clamp(glm::dot(label.Forward(), toCamera), -1.0f, 1.0f)));
}

struct ScanLook {
  float before = 0;
  float after = 0;
  engine::Vector3 scannerOut{0, 0, 0};
  engine::Vector3 label{0, 0, 0};
};

// Plays stage 1 with the bot and records, for each scan, the label's angle to the camera when the scan
// starts and when the turn is over, and where on the screen the scanner reaches.
std::vector<ScanLook> PlayAndLook(CheckoutScene& checkout) {
  Brindle::Automation::ScanningStrategy bot;
  checkout.onInput = [&](engine::input::Input& input) {
    if (checkout.SceneState() == SceneStateType::InGame) bot.Act(checkout.Scene(), input);
  };
  auto* receiver = checkout.Scene().FindComponent<Brindle::MessageReceivers::ScanMotionMessageReceiver>();
  const engine::Transform& eye = checkout.manager->mainCamera->GetTransform();
  const auto* camera = checkout.manager->mainCamera->GetComponent<engine::render::Camera>();
  std::vector<ScanLook> looks;
  GameStateType last = checkout.GameState();
  checkout.RunUntil(
      [&] {
        const GameStateType state = checkout.GameState();
        if (state == GameStateType::Scanning && last != GameStateType::Scanning && checkout.Held()) {
          const engine::Transform& label = checkout.Held()->Barcode()->GetTransform();
          ScanLook look;
          look.before = LabelAngleToCamera(label, eye.GetPosition());
          // The turn takes the manager's scanner-in time; the scanner is out at the barcode then.
          checkout.Frames(static_cast<int>(std::ceil(checkout.manager->scannerInTime * 60)) - 1);
          look.after = LabelAngleToCamera(label, eye.GetPosition());
          look.scannerOut = camera->WorldToScreenPoint(receiver->ScannerTransform()->GetPosition());
          look.label = camera->WorldToScreenPoint(label.GetPosition());
          looks.push_back(look);
        }
        last = state;
        return checkout.SceneState() == SceneStateType::ResultVictory ||
               checkout.SceneState() == SceneStateType::ResultDefeat;
      },
      60 * 90);
  return looks;
}

TEST(ScanTurnTest, TheTurnPresentsTheLabelToTheCameraAndTheScannerReachesItOnScreen) {
  CheckoutScene checkout{1};
  const std::vector<ScanLook> looks = PlayAndLook(checkout);
  ASSERT_EQ(looks.size(), 5u);
  const engine::Vector2 screen(checkout.Input().ScreenWidth(), checkout.Input().ScreenHeight());
  for (const ScanLook& look : looks) {
    // Upright, the label still faces the camera, tipped only by the camera's own look down.
    EXPECT_LT(look.before, 45.0f);
    EXPECT_LT(look.after, 35.0f);
    EXPECT_GT(look.scannerOut.x, 0.0f);
    EXPECT_LT(look.scannerOut.x, screen.x);
    EXPECT_GT(look.scannerOut.y, 0.0f);
    EXPECT_LT(look.scannerOut.y, screen.y);
    EXPECT_LT(std::abs(look.scannerOut.x - look.label.x), screen.x / 6) << "in front of the label";
  }
}

}  // namespace
}  // namespace scanning
