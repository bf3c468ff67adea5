#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace engine::render::shaders {

// Lit surfaces: material colour x texture, a directional light with optional shadow, and a
// three-colour ambient term (sky above, equator at the horizon, ground below).
inline constexpr const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uTextureTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightSpace;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
  vLightSpace = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* LitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightSpace;
uniform vec4 uColor;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

float Lightness(float facing) {
  if (!uShadows) return 1.0;
  vec3 projected = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
  if (projected.x < 0.0 || projected.x > 1.0 || projected.y < 0.0 || projected.y > 1.0 || projected.z > 1.0) {
    return 1.0;
  }
  float bias = max(0.004 * (1.0 - facing), 0.001);
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      sum += texture(uShadowMap, vec3(projected.xy + vec2(x, y) * uShadowTexel, projected.z - bias));
    }
  }
  return sum / 9.0;
}

void main() {
  vec3 normal = normalize(vNormal);
  vec4 base = uColor;
  if (uHasTexture) base *= texture(uTexture, vUv);
  float up = clamp(normal.y, -1.0, 1.0);
  vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
  float facing = max(dot(normal, -uLightDirection), 0.0);
  vec3 light = uLightColor * facing * (facing > 0.0 ? Lightness(facing) : 1.0);
  fragColor = vec4(base.rgb * (ambient + light), base.a);
}
)";

// Depth only, from the light.
inline constexpr const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* DepthFragment = R"(#version 330 core
void main() {}
)";

// Unlit coloured particles with soft round edges.
inline constexpr const char* ParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
  vColor = aColor;
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* ParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
  float fade = clamp(1.0 - length(vCorner), 0.0, 1.0);
  if (fade <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * min(fade * 3.0, 1.0));
}
)";

}  // namespace engine::render::shaders
