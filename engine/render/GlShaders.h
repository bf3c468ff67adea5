#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace engine::render::shaders {

// Lit surfaces, instanced (model, normal matrix, colour and texture transform per instance):
// material colour x texture, a directional light with optional shadow, and a three-colour
// ambient term (sky above, equator at the horizon, ground below). The sources follow a #version
// line and the defines of the variant: TEXTURED samples the texture, SHADOWED the shadow map, so
// each variant does only the work its surfaces need.
inline constexpr const char* LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
flat out vec4 vColor;
#ifdef TEXTURED
layout(location = 2) in vec2 aUv;
layout(location = 11) in vec4 iTextureTransform;
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 uLightViewProjection;
out vec3 vLightSpace;
#endif
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vNormal = iNormalMatrix * aNormal;
  vColor = iColor;
#ifdef TEXTURED
  vUv = aUv * iTextureTransform.xy + iTextureTransform.zw;
#endif
#ifdef SHADOWED
  // The light's projection is orthographic: no divide by w.
  vLightSpace = (uLightViewProjection * world).xyz * 0.5 + 0.5;
#endif
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* LitFragment = R"(
in vec3 vNormal;
flat in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
out vec4 fragColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWED
in vec3 vLightSpace;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowTexelDepth;

// The share of the light reaching the point: four bilinear depth comparisons half a texel
// around it, which weigh the 3x3 texels nearest as a tent.
float Lightness(float facing) {
  vec3 projected = vLightSpace;
  if (projected.x < 0.0 || projected.x > 1.0 || projected.y < 0.0 || projected.y > 1.0 || projected.z > 1.0) {
    return 1.0;
  }
  // A few texels' depth, more where the light grazes the surface, keeps it from shadowing itself.
  float depth = projected.z - uShadowTexelDepth * max(9.0 * (1.0 - facing), 2.25);
  float reach = 0.5 * uShadowTexel;
  float sum = texture(uShadowMap, vec3(projected.xy + vec2(-reach, -reach), depth)) +
              texture(uShadowMap, vec3(projected.xy + vec2(reach, -reach), depth)) +
              texture(uShadowMap, vec3(projected.xy + vec2(-reach, reach), depth)) +
              texture(uShadowMap, vec3(projected.xy + vec2(reach, reach), depth));
  return sum * 0.25;
}
#endif

void main() {
  vec3 normal = normalize(vNormal);
  vec4 base = vColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
  float up = clamp(normal.y, -1.0, 1.0);
  vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
  float facing = max(dot(normal, -uLightDirection), 0.0);
#ifdef SHADOWED
  if (facing > 0.0) facing *= Lightness(facing);
#endif
  fragColor = vec4(base.rgb * (ambient + uLightColor * facing), base.a);
}
)";

// Depth only, from the light, instanced like the lit program.
inline constexpr const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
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

// Screen-space UI quads: procedural sprites (the registered sprite shapes and the image fills of
// engine/ui), or glyph alpha from the atlas; both times the vertex colour.
inline constexpr const char* UiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vFill = aFill;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The UI fragment program comes in three parts; GlUiProgramSource puts the sprite shapes registered
// with the UI between them. The head declares the inputs and the distance helpers that shapes may
// call (the C++ ones of engine/ui/SpriteDistance.h, ported). vShape: glyph flag, sprite id, aspect
// (width / height), edge width; vFill: method, amount, origin, clockwise. The enums' values are the
// C++ ones.
inline constexpr const char* UiFragmentHead = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uAtlas;
out vec4 fragColor;

float Sign(float value) { return value < 0.0 ? -1.0 : (value > 0.0 ? 1.0 : 0.0); }
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

float BoxDistance(vec2 p, vec2 halfSize) {
  vec2 d = abs(p) - halfSize;
  return length(max(d, vec2(0.0))) + min(max(d.x, d.y), 0.0);
}

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a;
  vec2 ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h);
}

float TriangleDistance(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = Sign(Cross(e0, e2));
  float d = min(min(dot(pq0, pq0), dot(pq1, pq1)), dot(pq2, pq2));
  float inside = min(min(s * Cross(v0, e0), s * Cross(v1, e1)), s * Cross(v2, e2));
  return -sqrt(d) * Sign(inside);
}
)";

// After the shapes, which end with `float SpriteDistance(int id, vec2 uv, float aspect)`.
inline constexpr const char* UiFragmentMain = R"(
float SpriteCoverage(int kind, vec2 uv, float aspect, float edgeWidth) {
  float distance = SpriteDistance(kind, uv, aspect);
  if (edgeWidth <= 0.0) return distance <= 0.0 ? 1.0 : 0.0;
  return clamp(0.5 - distance / edgeWidth, 0.0, 1.0);
}

vec2 RadialStart(int origin) {
  if (origin == 0) return vec2(-1.0, 0.0);
  if (origin == 1) return vec2(1.0, 0.0);
  if (origin == 2) return vec2(0.0, -1.0);
  return vec2(0.0, 1.0);
}

float FillCoverage(vec4 fill, vec2 uv) {
  int method = int(fill.x + 0.5);
  float amount = fill.y;
  int origin = int(fill.z + 0.5);
  if (method == 0 || amount >= 1.0) return 1.0;
  if (amount <= 0.0) return 0.0;
  if (method == 1) return ((origin == 1 ? 1.0 - uv.x : uv.x) < amount) ? 1.0 : 0.0;
  vec2 start = RadialStart(origin);
  vec2 toPoint = uv - vec2(0.5);
  float cross = toPoint.x * start.y - toPoint.y * start.x;
  float angle = atan(fill.w > 0.5 ? cross : -cross, dot(start, toPoint));
  float turn = angle / 6.283185307;
  if (turn < 0.0) turn += 1.0;
  return turn < amount ? 1.0 : 0.0;
}

void main() {
  float alpha;
  if (vShape.x > 0.5) {
    alpha = texture(uAtlas, vUv).r;
  } else {
    alpha = SpriteCoverage(int(vShape.y + 0.5), vUv, vShape.z, vShape.w) * FillCoverage(vFill, vUv);
  }
  if (alpha <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

}  // namespace engine::render::shaders
