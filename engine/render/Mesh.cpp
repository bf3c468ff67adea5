/*
 * Checks triangle geometry as it comes in and merges one mesh into another. The constructor
 * refuses broken index lists, which lets Append walk the other mesh in steps of three without
 * checks of its own. Both finish by refitting the bounds.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>
#include <string>

namespace engine::render {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
  if (_indices.size() % 3 != 0) throw std::invalid_argument("mesh indices must come in triangles");
  for (const std::uint32_t index : _indices) {
    if (index >= _vertices.size()) {
      throw std::invalid_argument("mesh index " + std::to_string(index) + " is past the vertex list");
    }
  }
  _submeshes.push_back({0, static_cast<std::uint32_t>(_indices.size())});
  RecalculateBounds();
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, bool asNewSubmesh) {
  // Taken before the vertices are added: the other mesh's vertex 0 lands at this index, so its
  // indices shift by this much.
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling, where the
  // plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const Vertex& vertex : other._vertices) {
    _vertices.push_back({Vector3(transform * Vector4(vertex.position, 1)),
                         glm::normalize(normalMatrix * vertex.normal), vertex.uv});
  }
  const auto first = static_cast<std::uint32_t>(_indices.size());
  // A mirroring transform turns the winding inside out; swap two corners to keep faces outward.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (std::size_t i = 0; i < other._indices.size(); i += 3) {
    _indices.push_back(base + other._indices[i]);
    _indices.push_back(base + other._indices[i + (mirrored ? 2 : 1)]);
    _indices.push_back(base + other._indices[i + (mirrored ? 1 : 2)]);
  }
  const auto added = static_cast<std::uint32_t>(other._indices.size());
  // A default-constructed mesh has no submesh to extend, so the first append must create one.
  if (asNewSubmesh || _submeshes.empty()) {
    _submeshes.push_back({first, added});
  } else {
    _submeshes.back().indexCount += added;
  }
  RecalculateBounds();
  ++_version;
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies elsewhere.
  _bounds = {_vertices.front().position, _vertices.front().position};
  for (const Vertex& vertex : _vertices) {
    _bounds.min = glm::min(_bounds.min, vertex.position);
    _bounds.max = glm::max(_bounds.max, vertex.position);
  }
}

}  // namespace engine::render
