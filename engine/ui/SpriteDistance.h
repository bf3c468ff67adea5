#pragma once

#include "engine/core/Math.h"

// Signed distances of simple figures, negative inside, for building sprite shapes. The UI program
// offers the same functions under the same names in GLSL.
namespace engine::ui::sdf {

float Sign(float value);
float Cross(Vector2 a, Vector2 b);
// An axis-aligned box centred on the origin.
float BoxDistance(Vector2 p, Vector2 halfSize);
// The segment from a to b (unsigned: a line of no width).
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b);
// The triangle p0 p1 p2.
float TriangleDistance(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2);

}  // namespace engine::ui::sdf
