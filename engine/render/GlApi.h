#pragma once

// The OpenGL entry points: desktop OpenGL 3.3 core through libepoxy, or OpenGL ES 3.0 (WebGL2) in
// the browser. The shaders are written once, for GLSL 330 core; a program swaps their first line for
// the dialect the context speaks.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::render {

inline constexpr const char* AuthoredShaderVersion = "#version 330 core\n";
#ifdef __EMSCRIPTEN__
inline constexpr const char* ContextShaderVersion =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
inline constexpr const char* ContextShaderVersion = "#version 330 core\n";
#endif

}  // namespace engine::render
