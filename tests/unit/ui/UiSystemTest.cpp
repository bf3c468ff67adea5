#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

TEST(UiSystemTest, ProvidesItselfWhileItLivesAndLaysOutInTheUiPhase) {
  engine::Scene scene;
  GameObject& canvasObject = CreateUiObject(scene, "Canvas");
  canvasObject.AddComponent<Canvas>();
  GameObject& panel = CreateUiObject(scene, "Panel", &canvasObject.GetTransform());
  auto system = std::make_unique<UiSystem>(scene);
  EXPECT_EQ(&UiSystem::Of(scene), system.get());

  // With no input in the scene the screen is the default 540 x 960.
  scene.Frame(1.0f / 60);
  const Rect rect = panel.GetComponent<RectTransform>()->GetScreenRect();
  EXPECT_NEAR(rect.Center().x, 270, 1e-3f);
  EXPECT_NEAR(rect.Width(), 50, 1e-3f);

  system.reset();
  EXPECT_EQ(scene.TryLocate<UiSystem>(), nullptr);
  EXPECT_THROW(UiSystem::Of(scene), std::logic_error);
  // The hook went with it: frames run without touching the UI.
  const int stamp = panel.GetComponent<RectTransform>()->LayoutStamp();
  scene.Frame(1.0f / 60);
  EXPECT_EQ(panel.GetComponent<RectTransform>()->LayoutStamp(), stamp);
}

}  // namespace
