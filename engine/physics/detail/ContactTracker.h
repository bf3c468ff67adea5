#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/ContactEvent.h"
#include "engine/physics/detail/Touch.h"

class btDispatcher;

namespace engine::physics::detail {

class BodyRecord;

// Finds trigger and collision enters, stays and exits: after each step it reads the touching pairs of
// colliders from the dispatcher's manifolds and compares them with the previous step's. Pairs are keyed
// by collider id, so a collider rebuilt in the world keeps its contacts, and a freed one never aliases.
class ContactTracker {
 public:
  // Reads this step's touching pairs from the manifolds (solid contacts count within contactOffset,
  // trigger overlaps at zero distance), then takes the extra touches found beside them. Returns the
  // events in order: exits, then enters and stays as found.
  const std::vector<ContactEvent>& Update(btDispatcher& dispatcher, float contactOffset,
                                          const std::vector<Touch>& extra);
  // Records which sides of an entering pair of the last Update were told of the enter; only they are
  // told of its exit, and a pair told to neither side enters again.
  void MarkTold(std::size_t pairIndex, bool first, bool second);

 private:
  struct PairKey {
    std::uint64_t FirstId;
    std::uint64_t SecondId;
    bool Trigger;
    friend bool operator==(const PairKey&, const PairKey&) = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& key) const;
  };
  struct TrackedPair {
    PairKey Key;
    Ref<Collider> First;
    Ref<Collider> Second;
    // The records the pair was found in; valid only during the Update that found it.
    const BodyRecord* FirstRecord = nullptr;
    const BodyRecord* SecondRecord = nullptr;
    bool FirstTold = false;
    bool SecondTold = false;
  };

  static ContactEvent EventFor(const TrackedPair& pair, ContactEvent::Type type, std::size_t pairIndex);
  void CollectPairs(btDispatcher& dispatcher, float contactOffset, const std::vector<Touch>& extra);
  void AddPair(Collider& a, const BodyRecord& recordA, Collider& b, const BodyRecord& recordB);
  void FillCollisionData(btDispatcher& dispatcher, float contactOffset, const std::vector<Touch>& extra);

  std::vector<TrackedPair> _current;
  std::unordered_map<PairKey, std::size_t, PairKeyHash> _currentIndex;
  std::vector<TrackedPair> _previous;
  std::unordered_map<PairKey, std::size_t, PairKeyHash> _previousIndex;
  std::vector<ContactEvent> _events;
  // Event index of each collision enter, by pair key, while its contacts are filled in.
  std::unordered_map<PairKey, std::size_t, PairKeyHash> _collisionEnters;
};

}  // namespace engine::physics::detail
