#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// The root of a UI tree. Its rectangle is the whole screen, measured in canvas units: the screen is
// scaled from the reference resolution by a blend of the width and height ratios (geometric, weighted
// by matchWidthOrHeight: 0 follows the width, 1 the height, 0.5 both equally). Canvases draw in
// ascending sort order, ties in scene order; a Canvas inside another canvas's tree is drawn as part of
// the outer one.
class Canvas : public Component {
 public:
  static constexpr Vector2 DefaultReferenceResolution{1080, 1920};

  Vector2 GetReferenceResolution() const { return _referenceResolution; }
  // Sets the reference resolution; both sides must be positive.
  void SetReferenceResolution(Vector2 resolution);
  float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
  // Sets the blend between width (0) and height (1), clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  int GetSortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFactor(Vector2 screenSize) const;
  // The canvas's size in canvas units on a screen of this size.
  Vector2 CanvasSize(Vector2 screenSize) const { return screenSize / ScaleFactor(screenSize); }

  // Every canvas that has woken and not yet been destroyed, of any scene, in no set order: the layout
  // looks here each frame instead of searching the whole hierarchy.
  static const std::vector<Canvas*>& Awoken();

  ~Canvas() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Forget();

  Vector2 _referenceResolution = DefaultReferenceResolution;
  float _matchWidthOrHeight = 0.5f;
  int _sortOrder = 0;
};

}  // namespace engine::ui
