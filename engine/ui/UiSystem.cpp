/*
 * Runs the UI once per frame of its scene: lay out, route the pointer, and lay out again if
 * handlers may have changed something. Hit tests read the latest layout, and draw commands are
 * built from it only when DrawList is called. Input is looked up in the scene on each use, so the
 * system also works without it, at a default screen size.
 */
#include "engine/ui/UiSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/FontError.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiRaycast.h"

namespace engine::ui {

// The hook captures this, so the object must stay at its address until the destructor removes the
// hook.
UiSystem::UiSystem(Scene& scene)
    : _scene(scene), _hookId(scene.AddFrameHook(FramePhase::Ui, [this](float) { RunFrame(); })) {
  scene.Provide<UiSystem>(*this);
}

UiSystem::~UiSystem() {
  _scene.RemoveFrameHook(_hookId);
  _scene.Withdraw<UiSystem>(*this);
}

UiSystem& UiSystem::Of(Scene& scene) {
  return scene.Locate<UiSystem>();
}

void UiSystem::Layout() {
  _layout.Run(_scene, ScreenSize());
  // Headless runs never draw, so they never pay for glyphs and draw commands.
  _drawListStale = true;
}

Graphic* UiSystem::RaycastTopMost(Vector2 screenPoint) const {
  return ui::RaycastTopMost(_layout.DrawOrder(), screenPoint);
}

Selectable* UiSystem::OperableAt(Vector2 screenPoint) const {
  return ui::OperableAt(_layout.DrawOrder(), screenPoint);
}

bool UiSystem::PointerOverInteractive() const {
  const input::Input* input = _scene.TryLocate<input::Input>();
  return input && OperableAt(input->PointerPosition());
}

bool UiSystem::ConsumedPointerThisFrame() const {
  const input::Input* input = _scene.TryLocate<input::Input>();
  return input && input->GetPointerDown() && OperableAt(input->PointerPosition());
}

void UiSystem::RunFrame() {
  // Laid out first so that the router tests the pointer against this frame's positions.
  Layout();
  if (const input::Input* input = _scene.TryLocate<input::Input>()) {
    // The router only acts on a press, a release or a captured element; only then can a handler have
    // changed what the layout shows.
    const bool routes = input->GetPointerDown() || input->GetPointerUp() || _router.Captured();
    _router.Update(*input, _layout);
    if (routes) Layout();
  }
}

const std::vector<UiDrawCommand>& UiSystem::DrawList() {
  if (_drawListStale) {
    _drawList.Build(_layout, Fonts(), _glyphs);
    _drawListStale = false;
  }
  return _drawList.Commands();
}

Vector2 UiSystem::ScreenSize() const {
  const input::Input* input = _scene.TryLocate<input::Input>();
  if (!input) return DefaultScreenSize;
  return {static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
}

// Loads the fonts at first use. A FontError is logged once and remembered, so later calls return
// null without trying again.
FontLibrary* UiSystem::Fonts() {
  if (!_fonts && !_fontsFailed) {
    try {
      _fonts = std::make_unique<FontLibrary>();
    } catch (const FontError& e) {
      _fontsFailed = true;
      Log::Error(std::string("UI texts will not be drawn: ") + e.what());
    }
  }
  return _fonts.get();
}

}  // namespace engine::ui
