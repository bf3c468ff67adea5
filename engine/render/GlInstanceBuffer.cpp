/*
 * Streams per-instance records into one vertex buffer and describes their layout to the bound
 * vertex array. Upload fills the buffer for a whole pass, then Attach is called before each batch
 * to start the attributes at that batch's first record.
 */
#include "engine/render/GlInstanceBuffer.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine::render {

namespace {

// offsetof is only guaranteed for standard-layout types, and Attach depends on it.
static_assert(std::is_standard_layout_v<InstanceRecord>);

// Sets one float attribute of a record, advancing once per instance.
void PointAttribute(GLuint location, GLint components, std::uintptr_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord),
                        reinterpret_cast<const void*>(offset));
  // Divisor 1 moves to the next record per instance; the default 0 would move per vertex.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

GlInstanceBuffer::GlInstanceBuffer() {
  glGenBuffers(1, &_buffer);
}

GlInstanceBuffer::~GlInstanceBuffer() {
  glDeleteBuffers(1, &_buffer);
}

void GlInstanceBuffer::Upload(const std::vector<InstanceRecord>& records) {
  // With nothing to upload the buffer keeps its former contents.
  if (records.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  // New storage each time, so the driver need not wait for draws still reading the old records.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(records.size() * sizeof(InstanceRecord)),
               records.data(), GL_STREAM_DRAW);
}

void GlInstanceBuffer::Attach(std::size_t firstRecord) const {
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  // Shifting the offsets lets a batch begin mid-buffer while its instances still count from 0.
  const std::uintptr_t base = firstRecord * sizeof(InstanceRecord);
  // A matrix takes one location per column, so model uses 3 to 6, normalMatrix 7 to 9, color 10
  // and textureTransform 11.
  GLuint location = FirstAttribute;
  for (int column = 0; column < 4; ++column) {
    PointAttribute(location++, 4, base + offsetof(InstanceRecord, model) + column * sizeof(Vector4));
  }
  for (int column = 0; column < 3; ++column) {
    PointAttribute(location++, 3, base + offsetof(InstanceRecord, normalMatrix) + column * sizeof(Vector3));
  }
  PointAttribute(location++, 4, base + offsetof(InstanceRecord, color));
  PointAttribute(location, 4, base + offsetof(InstanceRecord, textureTransform));
}

}  // namespace engine::render
