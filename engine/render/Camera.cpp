/*
 * Builds the view and projection matrices and uses them to map between world and screen. Nothing
 * is cached: each call reads the transform, lens values and screen size afresh, and
 * ScreenPointToRay inverts the same matrix product that WorldToScreenPoint applies, so the two
 * stay in step.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void Camera::SetFieldOfView(float degrees) {
  _fieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
  // Written as negations so that NaN is refused too; nothing is stored until both tests pass.
  if (!(nearClip > 0) || !(farClip > nearClip))
    throw std::invalid_argument("camera clip planes out of order");
  _nearClip = nearClip;
  _farClip = farClip;
}

Vector2 Camera::ScreenSize() const {
  if (const RenderSystem* system = GetScene().TryLocate<RenderSystem>()) {
    return {static_cast<float>(system->ScreenWidth()), static_cast<float>(system->ScreenHeight())};
  }
  return {static_cast<float>(DefaultScreenWidth), static_cast<float>(DefaultScreenHeight)};
}

float Camera::Aspect() const {
  const Vector2 size = ScreenSize();
  // A screen of zero height gets a square aspect instead of a division by zero.
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  const Matrix4 cameraToWorld =
      glm::translate(Matrix4(1), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
  // The camera's forward axis is +z; camera space looks down -z, so z is mirrored.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
  return glm::perspective(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(world, 1);
  const Vector2 size = ScreenSize();
  const float depth = glm::dot(world - GetTransform().GetPosition(), GetTransform().Forward());
  // A point level with the camera has no projection, so the screen centre stands in and the
  // division by w is avoided.
  if (clip.w == 0) return {size.x / 2, size.y / 2, depth};
  const Vector2 ndc = Vector2(clip) / clip.w;
  // Maps -1..1 to pixels: an x of 0.5 on a 540 pixel wide screen gives 405.
  return {(ndc.x + 1) / 2 * size.x, (ndc.y + 1) / 2 * size.y, depth};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector2 size = ScreenSize();
  const Vector2 ndc(screen.x / size.x * 2 - 1, screen.y / size.y * 2 - 1);
  const Matrix4 clipToWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
  // Depth -1 is the near plane and 1 the far plane; dividing by w below turns both back into world
  // points.
  Vector4 nearPoint = clipToWorld * Vector4(ndc, -1, 1);
  Vector4 farPoint = clipToWorld * Vector4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

}  // namespace engine::render
