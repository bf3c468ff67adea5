#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/SpriteShape.h"

namespace engine::ui {

// A coloured procedural sprite filling its rectangle, optionally partly filled (gauges).
class Image : public Graphic {
 public:
  SpriteKind GetSprite() const { return _sprite; }
  void SetSprite(SpriteKind sprite) { _sprite = sprite; }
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
  SpriteKind _sprite = SpriteKind::None;
  ImageFill _fill;
};

}  // namespace engine::ui
