#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlApi.h"

namespace engine::render {

// What the lit and depth programs take per instance rather than per draw.
struct InstanceRecord {
  Matrix4 model{1};
  glm::mat3 normalMatrix{1};
  Vector4 color{1, 1, 1, 1};
  Vector4 textureTransform{1, 1, 0, 0};  // scale xy, then offset zw
};

// The instance records of one pass in a streamed vertex buffer, read by instanced draws through
// vertex attributes 3 (model, four columns), 7 (normal matrix, three columns), 10 (colour) and 11
// (texture transform), one record per instance.
class GlInstanceBuffer {
 public:
  static constexpr GLuint FirstAttribute = 3;

  GlInstanceBuffer();
  ~GlInstanceBuffer();
  GlInstanceBuffer(const GlInstanceBuffer&) = delete;
  GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

  // Replaces the buffer's records; draws already issued keep reading the old ones.
  void Upload(const std::vector<InstanceRecord>& records);
  // Points the bound vertex array's instance attributes at the records from firstRecord on.
  void Attach(std::size_t firstRecord) const;

 private:
  GLuint _buffer = 0;
};

}  // namespace engine::render
