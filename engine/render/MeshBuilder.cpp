/*
 * Grows one vertex list and one index list, which Build hands to a Mesh. Quads add four vertices
 * of their own, so neighbouring faces keep separate flat normals.
 */
#include "engine/render/MeshBuilder.h"

namespace engine::render {

std::uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
  _vertices.push_back({position, normal, uv});
  return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  // With a at the origin, b at (1, 0, 0) and d at (0, 1, 0) this gives (0, 0, 1), towards the
  // viewer.
  const Vector3 normal = glm::normalize(glm::cross(b - a, d - a));
  const std::uint32_t ia = AddVertex(a, normal, {0, 0});
  const std::uint32_t ib = AddVertex(b, normal, {1, 0});
  const std::uint32_t ic = AddVertex(c, normal, {1, 1});
  const std::uint32_t id = AddVertex(d, normal, {0, 1});
  AddTriangle(ia, ib, ic);
  AddTriangle(ia, ic, id);
}

}  // namespace engine::render
