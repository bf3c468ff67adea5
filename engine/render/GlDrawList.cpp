/*
 * Turns a frame's queued draws into batches whose instance records lie side by side in one array,
 * opaque ones first. Draws are queued with AddOpaque and AddBlended, then Build makes the batches;
 * draws added later are not in them until Build runs again. Clear drops the queues and the
 * results.
 */
#include "engine/render/GlDrawList.h"

#include <algorithm>
#include <functional>

namespace engine::render {

std::size_t GlDrawList::KeyHash::operator()(const DrawKey& key) const {
  const std::hash<const void*> hash;
  std::size_t seed = hash(key.mesh);
  for (const void* part :
       {static_cast<const void*>(key.submesh), static_cast<const void*>(key.TextureSource())})
    seed ^= hash(part) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
  return seed ^ (key.mirrored ? 1u : 0u);
}

void GlDrawList::Clear() {
  _opaque.clear();
  _blended.clear();
  _opaqueBatches.clear();
  _blendedBatches.clear();
  _records.clear();
}

void GlDrawList::AddOpaque(const DrawKey& key, const InstanceRecord& record) {
  _opaque.push_back({key, record, 0});
}

void GlDrawList::AddBlended(const DrawKey& key, const InstanceRecord& record, float distance) {
  _blended.push_back({key, record, distance});
}

void GlDrawList::Build() {
  _opaqueBatches.clear();
  _blendedBatches.clear();
  _records.clear();
  _records.reserve(_opaque.size() + _blended.size());
  // Must come before BuildBlended, since it sizes _records to the opaque draws alone and the
  // blended ones are appended after them.
  BuildOpaque();
  BuildBlended();
}

void GlDrawList::BuildOpaque() {
  // Count each key's draws in order of first appearance, then place the records group by group.
  _batchOfKey.clear();
  _batchOfDraw.clear();
  for (const Draw& draw : _opaque) {
    const auto [entry, added] = _batchOfKey.try_emplace(draw.key, _opaqueBatches.size());
    if (added) _opaqueBatches.push_back({draw.key, 0, 0});
    ++_opaqueBatches[entry->second].count;
    _batchOfDraw.push_back(entry->second);
  }
  // For keys A, B, A the counts are 2 and 1, so A starts at record 0 and B at 2, and the records
  // end up as A, A, B.
  std::size_t next = 0;
  for (DrawBatch& batch : _opaqueBatches) {
    batch.firstRecord = next;
    next += batch.count;
    batch.count = 0;  // counted up again as the records are placed
  }
  _records.resize(next);
  for (std::size_t i = 0; i < _opaque.size(); ++i) {
    DrawBatch& batch = _opaqueBatches[_batchOfDraw[i]];
    _records[batch.firstRecord + batch.count++] = _opaque[i].record;
  }
}

void GlDrawList::BuildBlended() {
  // Farthest first, so nearer surfaces blend over those behind; draws at equal distance keep the
  // order they were added in.
  std::stable_sort(_blended.begin(), _blended.end(),
                   [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
  for (const Draw& draw : _blended) {
    // Only neighbours share a batch: A, B, A stays three batches, because merging the two A draws
    // would break the distance order.
    if (_blendedBatches.empty() || !(_blendedBatches.back().key == draw.key)) {
      _blendedBatches.push_back({draw.key, _records.size(), 0});
    }
    ++_blendedBatches.back().count;
    _records.push_back(draw.record);
  }
}

}  // namespace engine::render
