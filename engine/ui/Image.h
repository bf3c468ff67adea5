#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/SpriteShape.h"

namespace engine::ui {

// A coloured procedural sprite filling its rectangle, optionally partly filled (gauges). The sprite
// is an id from the scene UI's SpriteShapes; the default fills the whole rectangle.
class Image : public Graphic {
 public:
  SpriteId GetSprite() const { return _sprite; }
  void SetSprite(SpriteId sprite) { _sprite = sprite; }
  FillMethod GetFillMethod() const { return _fill.method; }
  void SetFillMethod(FillMethod method) { _fill.method = method; }
  float GetFillAmount() const { return _fill.amount; }
  // Sets the shown share, clamped to 0..1.
  void SetFillAmount(float amount);
  FillOrigin GetFillOrigin() const { return _fill.origin; }
  void SetFillOrigin(FillOrigin origin) { _fill.origin = origin; }
  bool IsFillClockwise() const { return _fill.clockwise; }
  void SetFillClockwise(bool clockwise) { _fill.clockwise = clockwise; }
  const ImageFill& GetFill() const { return _fill; }

 private:
  SpriteId _sprite;
  ImageFill _fill;
};

}  // namespace engine::ui
