/*
 * Computes the vertices and triangles of basic solids, a flat plane and extruded outlines. Each
 * shape fills a local MeshBuilder and returns what it builds. Curved surfaces hand AddGrid a
 * function from a texture coordinate in 0 to 1 to a vertex; flat parts use quads, caps or
 * triangulated outlines. Triangles must run counter-clockwise seen from outside, so the direction
 * of turning, the order of corners and the sign of each axis below all matter.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/render/MeshBuilder.h"

namespace engine::render::meshes {

namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float HalfPi = std::numbers::pi_v<float> / 2;

// The unit direction around the y axis at a fraction of a turn; turning this way keeps the
// grid's triangles counter-clockwise from outside.
Vector3 Around(float turn) {
  // A quarter turn gives (0, 0, -1), so the angle runs from +x towards -z. Stepping along this and
  // then up has the outward direction as its cross product, which AddGrid's winding needs.
  return {std::cos(Tau * turn), 0, -std::sin(Tau * turn)};
}

// Also keeps zero out of the divisions by the segment count further down.
void RequireSegments(int segments, int minimum) {
  if (segments < minimum) throw std::invalid_argument("too few segments for a procedural mesh");
}

// A flat disc facing up or down at a height, as a fan around its centre.
void AddCap(MeshBuilder& builder, float radius, float y, bool facingUp, int segments) {
  const Vector3 normal(0, facingUp ? 1.0f : -1.0f, 0);
  const std::uint32_t centre = builder.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
  const std::uint32_t first = centre + 1;
  // The rim has one vertex more than it has segments, the last repeating the first position, so a
  // + 1 below stays in range and the fan closes.
  for (int i = 0; i <= segments; ++i) {
    const Vector3 direction = Around(static_cast<float>(i) / segments);
    builder.AddVertex(direction * radius + Vector3(0, y, 0), normal,
                      {0.5f + 0.5f * direction.x, 0.5f - 0.5f * direction.z});
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(i);
    if (facingUp) {
      builder.AddTriangle(centre, a, a + 1);
    } else {
      builder.AddTriangle(centre, a + 1, a);
    }
  }
}

// The grid coordinate of a rounded box face: the first and last `segments` steps cover the
// rounded band, the middle step the flat part.
float RoundedCoordinate(float fraction, int segments, float half, float radius) {
  const int columns = 2 * segments + 1;
  // The fraction came from a float division, so it is rounded back to its whole step. With 2
  // segments, half 1 and radius 0.5, steps 0 to 5 give -1, -0.75, -0.5, 0.5, 0.75 and 1.
  const int step = static_cast<int>(std::lround(fraction * columns));
  if (step <= segments) return -half + radius * static_cast<float>(step) / segments;
  return half - radius + radius * static_cast<float>(step - segments - 1) / segments;
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square from (0, 0) through (1, 0) gives 1.
float SignedArea(const std::vector<Vector2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2& a = polygon[i];
    const Vector2& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Twice the signed area of the triangle: positive when c lies left of the line from a to b.
float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; returns index triples.
std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon) {
  // Holds indices into the polygon, so the triangles still refer to the original points after
  // corners are clipped away. Each pass removes one corner; n points end as n - 2 triangles.
  std::vector<std::uint32_t> remaining(polygon.size());
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> triangles;
  while (remaining.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < remaining.size() && !clipped; ++i) {
      const std::uint32_t previous = remaining[(i + remaining.size() - 1) % remaining.size()];
      const std::uint32_t current = remaining[i];
      const std::uint32_t next = remaining[(i + 1) % remaining.size()];
      const Vector2 &a = polygon[previous], &b = polygon[current], &c = polygon[next];
      // A reflex or straight corner cannot be an ear.
      if (Cross(a, b, c) <= 0) continue;
      const bool blocked = std::any_of(remaining.begin(), remaining.end(), [&](std::uint32_t other) {
        return other != previous && other != current && other != next &&
               InsideTriangle(polygon[other], a, b, c);
      });
      if (blocked) continue;
      triangles.insert(triangles.end(), {previous, current, next});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      // Ends the scan, since the erase has shifted the positions; the next pass starts over from
      // the front.
      clipped = true;
    }
    // Without an ear the list would stop shrinking and the loop would never end.
    if (!clipped) throw std::invalid_argument("extrusion outline is not a simple polygon");
  }
  triangles.insert(triangles.end(), remaining.begin(), remaining.end());
  return triangles;
}

}  // namespace

Mesh Box(const Vector3& size) {
  MeshBuilder builder;
  const Vector3 half = size * 0.5f;
  // In each row u cross v equals the normal, which makes the corner order passed to AddQuad
  // counter-clockwise from outside. A new row must keep this.
  struct Face {
    Vector3 normal, u, v;
  };
  const Face faces[] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& face : faces) {
    // The product is per component, so each unit axis picks up the half size along itself.
    const Vector3 centre = face.normal * half;
    const Vector3 u = face.u * half;
    const Vector3 v = face.v * half;
    builder.AddQuad(centre - u - v, centre + u - v, centre + u + v, centre - u + v);
  }
  return builder.Build();
}

Mesh RoundedBox(const Vector3& size, float radius, int segments) {
  RequireSegments(segments, 1);
  const Vector3 half = size * 0.5f;
  // A larger radius would make the inner box negative and its clamp range inverted. At the limit a
  // cube becomes a sphere.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const Vector3 inner = half - Vector3(radius);
  MeshBuilder builder;
  const int columns = 2 * segments + 1;
  const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      const Vector3 normal = axes[axis] * side;
      // Flipping u along with the side keeps u cross v equal to the normal on the opposite face.
      const Vector3 u = axes[(axis + 1) % 3] * side;
      const Vector3 v = axes[(axis + 2) % 3];
      const float halfU = glm::dot(glm::abs(u), half);
      const float halfV = glm::dot(glm::abs(v), half);
      builder.AddGrid(columns, columns, [&](const Vector2& uv) {
        const Vector3 onFace = normal * glm::dot(glm::abs(normal), half) +
                               u * RoundedCoordinate(uv.x, segments, halfU, radius) +
                               v * RoundedCoordinate(uv.y, segments, halfV, radius);
        // The nearest point of the inner box is the centre of rounding. For half 1 and radius 0.5,
        // (1, 0.75, 0) has core (0.5, 0.5, 0) and is moved along (0.5, 0.25, 0) to distance 0.5
        // from it.
        const Vector3 core = glm::clamp(onFace, -inner, inner);
        const Vector3 offset = onFace - core;
        // With radius 0 the offset is zero and cannot be normalised, so the face normal stands in.
        const Vector3 outward = glm::length(offset) > 0 ? glm::normalize(offset) : normal;
        return Vertex{core + outward * radius, outward, uv};
      });
    }
  }
  return builder.Build();
}

Mesh Sphere(float radius, int segments, int rings) {
  RequireSegments(segments, 3);
  RequireSegments(rings, 2);
  MeshBuilder builder;
  builder.AddGrid(segments, rings, [&](const Vector2& uv) {
    // Runs from the south pole at 0 to the north pole at 1; 0.25 is 45 degrees south. The pole
    // rows collapse to a point, which is why at least two rings are needed.
    const float latitude = std::numbers::pi_v<float> * (uv.y - 0.5f);
    const Vector3 normal = Around(uv.x) * std::cos(latitude) + Vector3(0, std::sin(latitude), 0);
    return Vertex{normal * radius, normal, uv};
  });
  return builder.Build();
}

Mesh Cylinder(float radius, float height, int segments) {
  RequireSegments(segments, 3);
  MeshBuilder builder;
  // The wall shares no vertices with the caps, so its sideways normals meet theirs at a sharp rim.
  builder.AddGrid(segments, 1, [&](const Vector2& uv) {
    const Vector3 normal = Around(uv.x);
    return Vertex{normal * radius + Vector3(0, (uv.y - 0.5f) * height, 0), normal, uv};
  });
  AddCap(builder, radius, height / 2, true, segments);
  AddCap(builder, radius, -height / 2, false, segments);
  return builder.Build();
}

Mesh Cone(float radius, float height, int segments) {
  RequireSegments(segments, 3);
  MeshBuilder builder;
  const float slant = std::hypot(radius, height);
  builder.AddGrid(segments, 1, [&](const Vector2& uv) {
    const Vector3 around = Around(uv.x);
    // Perpendicular to the slope, which goes inwards by the radius while rising by the height.
    // Radius 3 and height 4 give 0.8 outwards and 0.6 up, already unit length.
    const Vector3 normal = (around * height + Vector3(0, radius, 0)) / slant;
    return Vertex{around * radius * (1 - uv.y) + Vector3(0, (uv.y - 0.5f) * height, 0), normal, uv};
  });
  AddCap(builder, radius, -height / 2, false, segments);
  return builder.Build();
}

Mesh Capsule(float radius, float height, int segments, int hemisphereRings) {
  RequireSegments(segments, 3);
  RequireSegments(hemisphereRings, 1);
  // The height includes both round ends: radius 0.5 and height 2 leave 0.5 on each side of the
  // middle. A height below the diameter yields a plain sphere.
  const float halfCore = std::max(height / 2 - radius, 0.0f);
  const int rows = 2 * hemisphereRings + 1;
  MeshBuilder builder;
  builder.AddGrid(segments, rows, [&](const Vector2& uv) {
    // With 4 rings there are 9 rows: steps 0 to 4 climb from the bottom pole to the equator, 5 to
    // 9 from the equator to the top. Steps 4 and 5 share a latitude but sit at opposite ends of
    // the core, so the quads between them form the straight wall.
    const int row = static_cast<int>(std::lround(uv.y * rows));
    const bool upper = row > hemisphereRings;
    const float fraction = static_cast<float>(upper ? row - hemisphereRings - 1 : row) / hemisphereRings;
    const float latitude = upper ? HalfPi * fraction : -HalfPi + HalfPi * fraction;
    const Vector3 normal = Around(uv.x) * std::cos(latitude) + Vector3(0, std::sin(latitude), 0);
    return Vertex{normal * radius + Vector3(0, upper ? halfCore : -halfCore, 0), normal, uv};
  });
  return builder.Build();
}

Mesh Torus(float majorRadius, float minorRadius, int segments, int sides) {
  RequireSegments(segments, 3);
  RequireSegments(sides, 3);
  MeshBuilder builder;
  builder.AddGrid(segments, sides, [&](const Vector2& uv) {
    const Vector3 around = Around(uv.x);
    // Zero is the outermost point of the tube and a quarter turn its top. The major radius reaches
    // the tube's centre line, so the outer edge lies at the sum of both radii.
    const float tube = Tau * uv.y;
    const Vector3 normal = around * std::cos(tube) + Vector3(0, std::sin(tube), 0);
    return Vertex{around * majorRadius + normal * minorRadius, normal, uv};
  });
  return builder.Build();
}

Mesh Plane(float width, float depth) {
  MeshBuilder builder;
  const float x = width / 2, z = depth / 2;
  // Starting along the +z edge and then moving to -z makes the quad face up.
  builder.AddQuad({-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z});
  return builder.Build();
}

Mesh Extrusion(const std::vector<Vector2>& outline, float depth) {
  if (outline.size() < 3) throw std::invalid_argument("extrusion outline needs at least three points");
  const float area = SignedArea(outline);
  if (std::abs(area) <= 0) throw std::invalid_argument("extrusion outline has no area");
  std::vector<Vector2> polygon = outline;
  // Triangulate and the side walls both rely on counter-clockwise order, so callers may pass
  // either direction.
  if (area < 0) std::reverse(polygon.begin(), polygon.end());
  const std::vector<std::uint32_t> triangles = Triangulate(polygon);

  Vector2 low = polygon.front(), high = polygon.front();
  for (const Vector2& point : polygon) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // The floor keeps the texture coordinate division from blowing up on an extremely thin outline.
  const Vector2 extent = glm::max(high - low, Vector2(1e-6f));
  const float z = depth / 2;
  MeshBuilder builder;
  // Both faces reuse one triangulation, offset by their own first vertex; the back swaps two
  // corners so that it faces -z.
  for (const float side : {1.0f, -1.0f}) {
    const auto first = static_cast<std::uint32_t>(
        builder.AddVertex(Vector3(polygon[0], side * z), {0, 0, side}, (polygon[0] - low) / extent));
    for (std::size_t i = 1; i < polygon.size(); ++i) {
      builder.AddVertex(Vector3(polygon[i], side * z), {0, 0, side}, (polygon[i] - low) / extent);
    }
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      if (side > 0) {
        builder.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
      } else {
        builder.AddTriangle(first + triangles[i], first + triangles[i + 2], first + triangles[i + 1]);
      }
    }
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2& a = polygon[i];
    const Vector2& b = polygon[(i + 1) % polygon.size()];
    // A repeated point gives an edge of no length, whose wall would have no normal.
    if (a == b) continue;
    // On a counter-clockwise outline, the edge direction crossed with +z points outwards, so this
    // corner order faces the wall away from the solid.
    builder.AddQuad(Vector3(a, -z), Vector3(b, -z), Vector3(b, z), Vector3(a, z));
  }
  return builder.Build();
}

}  // namespace engine::render::meshes
