#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine::render {

// A perspective camera looking along its object's forward axis, with its right axis to the right
// of the screen and its up axis up. Screen points are in pixels from the bottom left of the
// screen (y grows upwards); the screen size is the scene's RenderSystem's, else the default
// window size.
class Camera : public Component {
 public:
  static constexpr int DefaultScreenWidth = 540;
  static constexpr int DefaultScreenHeight = 960;

  // The vertical field of view in degrees.
  float GetFieldOfView() const { return _fieldOfView; }
  // Sets the vertical field of view, clamped to 1..179 degrees.
  void SetFieldOfView(float degrees);
  float GetNearClip() const { return _nearClip; }
  float GetFarClip() const { return _farClip; }
  // Sets the clip distances; near must be positive and far beyond it.
  void SetClipPlanes(float nearClip, float farClip);
  Color GetClearColor() const { return _clearColor; }
  void SetClearColor(const Color& color) { _clearColor = color; }
  // Cameras draw in increasing depth; the first one clears the colour.
  int GetDepth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  // Layers drawn by this camera, one bit per layer.
  std::uint32_t GetCullingMask() const { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

  // The screen size in pixels this camera projects onto.
  Vector2 ScreenSize() const;
  float Aspect() const;
  // World to camera space (camera space: x right, y up, looking down -z).
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;

  // A world point as (x pixels, y pixels from the bottom, distance in front of the camera).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The ray from the near plane through a screen point (x, y pixels from the bottom left).
  Ray ScreenPointToRay(const Vector2& screen) const;

 private:
  float _fieldOfView = 60;
  float _nearClip = 0.3f;
  float _farClip = 1000;
  Color _clearColor{0.19f, 0.3f, 0.47f, 1};
  int _depth = 0;
  std::uint32_t _cullingMask = 0xffffffffu;
};

}  // namespace engine::render
