#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

// A headless scene with injected input, a UI system and one canvas on a 540x960 screen (half the
// reference resolution, so one canvas unit is half a pixel).
class UiFixture : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60;

  UiFixture() {
    scene.Provide(input);
    canvas = &CreateUiObject(scene, "Canvas").AddComponent<Canvas>();
  }

  // Runs one frame with whatever was injected since the last one.
  void Frame() {
    scene.Frame(FrameTime);
    input.BeginFrame();
  }

  // A child rectangle with the given anchors and offsets.
  RectTransform& AddRect(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 offsetMin, Vector2 offsetMax) {
    GameObject& object = CreateUiObject(scene, name, &parent.GetTransform());
    auto& rect = *object.GetComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
  }

  // A fixed-size image centred at a canvas point (canvas units from the lower left).
  Image& AddImage(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
    RectTransform& rect = AddRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect.GetGameObject().AddComponent<Image>();
  }

  GameObject& CanvasObject() { return canvas->GetGameObject(); }

  // A full tap (press and release) at a screen point, then one frame.
  void Tap(Vector2 screenPoint) {
    input.InjectPress(screenPoint);
    input.InjectRelease();
    Frame();
  }

  engine::Scene scene;
  engine::input::Input input;
  UiSystem ui{scene};
  Canvas* canvas = nullptr;
};

}  // namespace ui_test
