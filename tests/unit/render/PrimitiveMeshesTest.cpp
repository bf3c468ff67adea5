/*
 * Checks generated meshes by their geometry. A table puts each listed shape through the same test
 * of bounds, unit normals and winding, and plain tests then pin triangle counts, the area of
 * concave caps and the arguments that must be refused. The last tests join meshes with Append and
 * check that indices, submeshes and mirrored surfaces stay consistent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::render::Mesh;
namespace meshes = engine::render::meshes;

// One row of the table. The mesh comes from a function, so it is built inside the test body and a
// throw there fails that row alone.
struct MeshCase {
  std::string name;
  std::function<Mesh()> make;
  Vector3 boundsMin, boundsMax;
  bool convex;  // every normal points away from the centre
};

class PrimitiveMeshTable : public testing::TestWithParam<MeshCase> {};

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_P(PrimitiveMeshTable, BoundsNormalsAndWindingAgree) {
  const MeshCase& c = GetParam();
  const Mesh mesh = c.make();
  // An empty mesh would pass the loops below without a single check.
  ASSERT_GT(mesh.TriangleCount(), 0u);
  ExpectNear(mesh.GetBounds().min, c.boundsMin, c.name + " min");
  ExpectNear(mesh.GetBounds().max, c.boundsMax, c.name + " max");
  ASSERT_EQ(mesh.Submeshes().size(), 1u);
  // The one submesh has to span the whole index list, or some triangles would belong to no
  // submesh.
  EXPECT_EQ(mesh.Submeshes()[0].indexCount, mesh.Indices().size());

  const auto& vertices = mesh.Vertices();
  for (const auto& vertex : vertices) {
    ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-4f) << c.name;
    if (c.convex) {
      // A normal that points inwards gives a negative product with the offset from the centre.
      // Rows such as the torus opt out, because normals around its hole rightly face the centre.
      EXPECT_GE(glm::dot(vertex.normal, vertex.position - mesh.GetBounds().Center()), -1e-4f) << c.name;
    }
  }
  // Counter-clockwise triangles face the same way as their vertices' normals.
  int facingTriangles = 0;
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto& a = vertices[mesh.Indices()[i]];
    const auto& b = vertices[mesh.Indices()[i + 1]];
    const auto& d = vertices[mesh.Indices()[i + 2]];
    // The cross product points to the side from which a, b, d run counter-clockwise. Its length is
    // twice the triangle's area, so a collapsed triangle gives almost zero and has no direction to
    // test.
    const Vector3 face = glm::cross(b.position - a.position, d.position - a.position);
    if (glm::length(face) < 1e-7f) continue;  // poles and tips
    // The three normals are summed because on a curved shape none of them need match the flat
    // face; their sum only has to lie on the same side.
    EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0) << c.name << " triangle " << i / 3;
    ++facingTriangles;
  }
  // Guards against a mesh whose triangles were all skipped as collapsed.
  EXPECT_GT(facingTriangles, 0);
}

// The last argument turns row names into test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTable,
    testing::Values(MeshCase{"box",
                             [] {
                               // Sizes are full extents around the origin: 2, 4, 6 reaches 1, 2
                               // and 3 each way.
                               return meshes::Box({2, 4, 6});
                             },
                             {-1, -2, -3},
                             {1, 2, 3},
                             true},
                    MeshCase{"roundedBox",
                             [] {
                               return meshes::RoundedBox({2, 1, 1}, 0.25f, 3);
                             },
                             {-1, -0.5f, -0.5f},
                             {1, 0.5f, 0.5f},
                             true},
                    MeshCase{"roundedBoxRadiusClamped",
                             [] {
                               // A radius of 5 cannot fit in a unit box. The bounds must still be
                               // half a unit each way, so the radius has to be cut down rather
                               // than swell the box.
                               return meshes::RoundedBox({1, 1, 1}, 5, 2);
                             },
                             {-0.5f, -0.5f, -0.5f},
                             {0.5f, 0.5f, 0.5f},
                             true},
                    MeshCase{
                        "sphere", [] { return meshes::Sphere(2, 16, 8); }, {-2, -2, -2}, {2, 2, 2}, true},
                    MeshCase{"cylinder",
                             [] { return meshes::Cylinder(0.5f, 3, 12); },
                             {-0.5f, -1.5f, -0.5f},
                             {0.5f, 1.5f, 0.5f},
                             true},
                    MeshCase{"cone", [] { return meshes::Cone(1, 2, 12); }, {-1, -1, -1}, {1, 1, 1}, false},
                    MeshCase{"capsule",
                             [] { return meshes::Capsule(0.5f, 3, 12, 4); },
                             {-0.5f, -1.5f, -0.5f},
                             {0.5f, 1.5f, 0.5f},
                             true},
                    MeshCase{"torus",
                             [] { return meshes::Torus(2, 0.5f, 16, 8); },
                             {-2.5f, -0.5f, -2.5f},
                             {2.5f, 0.5f, 2.5f},
                             false},
                    MeshCase{"plane", [] { return meshes::Plane(4, 2); }, {-2, 0, -1}, {2, 0, 1}, false},
                    MeshCase{"extrudedL",
                             [] {
                               // The outline keeps its own x and y, with no centring, while the
                               // thickness of 1 is split evenly about z = 0.
                               return meshes::Extrusion({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 1);
                             },
                             {0, 0, -0.5f},
                             {2, 3, 0.5f},
                             false},
                    MeshCase{"extrudedClockwise",
                             [] {
                               // The same kind of outline listed clockwise. The winding check
                               // still wants outward faces, so the order of the points must not
                               // matter.
                               return meshes::Extrusion({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2);
                             },
                             {0, 0, -1},
                             {1, 1, 1},
                             true}),
    [](const testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

TEST(PrimitiveMeshesTest, CountsOfTheSimpleShapes) {
  EXPECT_EQ(meshes::Box({1, 1, 1}).TriangleCount(), 12u);
  // Six faces with four corners each. The eight corners cannot be shared, since each face needs
  // its own normal there.
  EXPECT_EQ(meshes::Box({1, 1, 1}).Vertices().size(), 24u);
  EXPECT_EQ(meshes::Plane(1, 1).TriangleCount(), 2u);
  // Two triangles for each of the 16 by 8 cells, counting those that collapse at the poles.
  EXPECT_EQ(meshes::Sphere(1, 16, 8).TriangleCount(), 16u * 8u * 2u);
  // 20 around the side and 10 in each of the two caps, 40 in all.
  EXPECT_EQ(meshes::Cylinder(1, 1, 10).TriangleCount(), 10u * 2u + 2u * 10u);
  // An outline of n points: n - 2 triangles per cap and two per side.
  EXPECT_EQ(meshes::Extrusion({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 1).TriangleCount(),
            4u * 2u + 6u * 2u);
}

// Adds up the triangles that face +Z. Overlapping triangles count twice and ones laid over a notch
// count as well, so a bad triangulation shows up as too large a sum.
float CapArea(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto& a = mesh.Vertices()[mesh.Indices()[i]];
    // The first corner's normal is enough to tell a cap from a side, whose normals lie flat in the
    // XY plane.
    if (a.normal.z < 0.99f) continue;
    const Vector3 b = mesh.Vertices()[mesh.Indices()[i + 1]].position;
    const Vector3 c = mesh.Vertices()[mesh.Indices()[i + 2]].position;
    area += glm::length(glm::cross(b - a.position, c - a.position)) / 2;
  }
  return area;
}

TEST(PrimitiveMeshesTest, ConcaveOutlineCapCoversExactlyItsArea) {
  // The L has area 4; a fan triangulation would cover the notch too and give more.
  EXPECT_NEAR(CapArea(meshes::Extrusion({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 1)), 4, 1e-4f);
  // A U shape: the 3 by 3 square less a notch 1 wide and 2 high, 9 - 2 = 7.
  EXPECT_NEAR(CapArea(meshes::Extrusion({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 1)),
              7, 1e-4f);
}

TEST(PrimitiveMeshesTest, RejectsDegenerateInput) {
  EXPECT_THROW(meshes::Extrusion({{0, 0}, {1, 0}}, 1), std::invalid_argument);
  // Three points are enough in number, but these lie on one line and enclose no area.
  EXPECT_THROW(meshes::Extrusion({{0, 0}, {1, 0}, {2, 0}}, 1), std::invalid_argument);
  EXPECT_THROW(meshes::Sphere(1, 2, 8), std::invalid_argument);
  EXPECT_THROW(meshes::Cylinder(1, 1, 0), std::invalid_argument);
}

TEST(MeshTest, AppendMovesTheTrianglesAndAddsSubmeshes) {
  Mesh mesh = meshes::Box({1, 1, 1});
  const auto version = mesh.Version();
  // The final true asks for a submesh of its own; the false further down extends the last one
  // instead.
  mesh.Append(meshes::Box({1, 1, 1}), glm::translate(engine::Matrix4(1), Vector3(3, 0, 0)), true);
  EXPECT_GT(mesh.Version(), version);
  ASSERT_EQ(mesh.Submeshes().size(), 2u);
  // The first box fills indices 0 to 35, 12 triangles of three.
  EXPECT_EQ(mesh.Submeshes()[1].firstIndex, 36u);
  EXPECT_EQ(mesh.Submeshes()[1].indexCount, 36u);
  ExpectNear(mesh.GetBounds().max, {3.5f, 0.5f, 0.5f}, "appended max");
  // Appended indices must be shifted past the first box's 24 vertices, or the second box would be
  // drawn with the first one's corners.
  for (std::size_t i = 36; i < mesh.Indices().size(); ++i) EXPECT_GE(mesh.Indices()[i], 24u);

  mesh.Append(meshes::Plane(1, 1), glm::scale(engine::Matrix4(1), Vector3(1, -1, 1)), false);
  ASSERT_EQ(mesh.Submeshes().size(), 2u);
  // The 36 indices of the second box plus the plane's 6.
  EXPECT_EQ(mesh.Submeshes()[1].indexCount, 42u);
  // A mirroring transform turns the normals with the surface and keeps the winding outward.
  EXPECT_NEAR(mesh.Vertices().back().normal.y, -1, 1e-5f);
  const auto& indices = mesh.Indices();
  const auto corner = [&](std::size_t i) {
    return mesh.Vertices()[indices[indices.size() - 3 + i]].position;
  };
  // Mirroring in y leaves x and z alone, so with the indices in their old order this product would
  // still point up. It turns down only if two corners of each triangle are swapped.
  EXPECT_LT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
}

TEST(MeshTest, RejectsIndicesPastTheVerticesOrNotInTriangles) {
  // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(Mesh({{}, {}, {}}, {0, 1, 3}), std::invalid_argument);
  EXPECT_THROW(Mesh({{}, {}, {}}, {0, 1}), std::invalid_argument);
}

}  // namespace
