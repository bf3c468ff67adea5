#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// Low-poly procedural meshes, centred on the origin, with outward normals and counter-clockwise
// front faces. Round shapes take a segment count around their axis (the y axis).
namespace engine::render::meshes {

// A box of the given edge lengths, one flat quad per face.
Mesh Box(const Vector3& size);
// A box whose edges and corners are rounded with the radius (clamped to half the smallest edge).
Mesh RoundedBox(const Vector3& size, float radius, int segments = 3);
// A UV sphere.
Mesh Sphere(float radius, int segments = 16, int rings = 8);
// An upright cylinder with caps.
Mesh Cylinder(float radius, float height, int segments = 16);
// An upright cone with its base at -height/2 and its tip at +height/2.
Mesh Cone(float radius, float height, int segments = 16);
// An upright capsule of the given total height (at least the diameter).
Mesh Capsule(float radius, float height, int segments = 16, int hemisphereRings = 4);
// A ring lying in the xz plane.
Mesh Torus(float majorRadius, float minorRadius, int segments = 24, int sides = 12);
// A flat rectangle in the xz plane facing +y.
Mesh Plane(float width, float depth);
// A simple polygon in the xy plane (either winding, may be concave) extruded along z by depth.
Mesh Extrusion(const std::vector<Vector2>& outline, float depth);

}  // namespace engine::render::meshes
