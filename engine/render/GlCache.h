#pragma once

#include <memory>
#include <unordered_map>

namespace engine::render {

// GPU copies of CPU resources (meshes, textures), made on first use and refreshed when the source
// changes version: updated in place where the resource allows it, remade otherwise. Entries are keyed by
// address and checked against a weak owner, so a new resource that reuses a freed address never picks up a
// stale copy.
template <class Source, class Resource>
class GlCache {
 public:
  // The GPU copy of the source, uploaded now when missing or out of date.
  const Resource& Get(const std::shared_ptr<Source>& source) {
    Entry& entry = _entries[source.get()];
    const bool sameSource = entry.resource && entry.owner.lock() == source;
    if (sameSource && entry.resource->Version() == source->Version()) return *entry.resource;
    if constexpr (requires(Resource & resource) { resource.Update(*source); }) {
      // Rewritten in place when the resource can take the new contents as they are.
      if (sameSource && entry.resource->Update(*source)) return *entry.resource;
    }
    entry.resource.reset();
    entry.resource = std::make_unique<Resource>(*source);
    entry.owner = source;
    return *entry.resource;
  }
  // Frees the copies of sources that no longer exist.
  void DropExpired() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.owner.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<Source> owner;
    std::unique_ptr<Resource> resource;
  };
  std::unordered_map<const Source*, Entry> _entries;
};

}  // namespace engine::render
