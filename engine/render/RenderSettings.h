#pragma once

#include "engine/core/Math.h"

namespace engine::render {

// Where the light that fills the shadows comes from.
enum class AmbientSource {
  Flat,      // one colour from every direction
  Sky,       // sky colour from above fading to ground colour below
  Gradient,  // three colours: sky above, equator at the horizon, ground below
};

// Scene-wide lighting: the ambient source with its colours, and whether the light casts shadows.
struct RenderSettings {
  AmbientSource ambientSource = AmbientSource::Flat;
  Color ambientColor{0.42f, 0.42f, 0.46f, 1};
  Color skyColor{0.55f, 0.62f, 0.75f, 1};
  Color equatorColor{0.45f, 0.45f, 0.45f, 1};
  Color groundColor{0.26f, 0.24f, 0.22f, 1};
  bool shadows = false;
};

// The ambient light reaching a surface with the given unit normal under the settings.
Color AmbientFor(const RenderSettings& settings, const Vector3& normal);

}  // namespace engine::render
