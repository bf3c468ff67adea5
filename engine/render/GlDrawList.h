#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlInstanceBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::render {

class GlMesh;

// What one draw shares with the others it can be instanced with: the mesh range, the texture and
// the winding. Everything else a draw needs is in its instance record.
struct DrawKey {
  const GlMesh* mesh = nullptr;
  const Submesh* submesh = nullptr;
  const std::shared_ptr<Texture>* texture = nullptr;  // none: the plain colour
  bool mirrored = false;                              // a mirroring model turns the winding over

  // The texture's image, by which keys compare; none for the plain colour.
  const Texture* TextureSource() const { return texture ? texture->get() : nullptr; }
  friend bool operator==(const DrawKey& a, const DrawKey& b) {
    return a.mesh == b.mesh && a.submesh == b.submesh && a.TextureSource() == b.TextureSource() &&
           a.mirrored == b.mirrored;
  }
};

// Instances of one key drawn in one call: count records from firstRecord.
struct DrawBatch {
  DrawKey key;
  std::size_t firstRecord = 0;
  std::size_t count = 0;
};

// The draws of one pass, batched for instanced drawing. Opaque draws are grouped by key, groups in
// the order of their first draw and draws in submission order within them. Blended draws go
// farthest first, equal distances keeping submission order, and only neighbours join a batch, so
// blending order is kept.
class GlDrawList {
 public:
  // Forgets the draws of the last pass.
  void Clear();
  // Adds an opaque draw.
  void AddOpaque(const DrawKey& key, const InstanceRecord& record);
  // Adds a blended draw at its distance from the eye.
  void AddBlended(const DrawKey& key, const InstanceRecord& record, float distance);
  // Makes the batches of the draws added since Clear.
  void Build();

  const std::vector<DrawBatch>& OpaqueBatches() const { return _opaqueBatches; }
  const std::vector<DrawBatch>& BlendedBatches() const { return _blendedBatches; }
  // Every batch's instance records, in batch order (opaque first).
  const std::vector<InstanceRecord>& Records() const { return _records; }

 private:
  struct Draw {
    DrawKey key;
    InstanceRecord record;
    float distance = 0;
  };
  struct KeyHash {
    std::size_t operator()(const DrawKey& key) const;
  };

  void BuildOpaque();
  void BuildBlended();

  std::vector<Draw> _opaque;
  std::vector<Draw> _blended;
  std::vector<DrawBatch> _opaqueBatches;
  std::vector<DrawBatch> _blendedBatches;
  std::vector<InstanceRecord> _records;
  std::unordered_map<DrawKey, std::size_t, KeyHash> _batchOfKey;
  std::vector<std::size_t> _batchOfDraw;
};

}  // namespace engine::render
