#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {

// A directional light shining along its object's forward axis. It is on while the component is
// enabled and its object active; the first such light lights the scene and casts the shadows.
class Light : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float GetIntensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  // The world direction the light travels in.
  Vector3 Direction() const;

 private:
  Color _color{1, 0.96f, 0.9f, 1};
  float _intensity = 1;
};

}  // namespace engine::render
