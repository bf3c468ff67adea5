/*
 * Looks for near contacts by a query of its own, beyond what the manifolds hold. For each dynamic
 * body with a shape, Find grows the shape's world box by the offset, has Candidates collect solid
 * objects there, drops those whose manifold already has a near enough point, and gives the rest to
 * ClosestPoints, which appends to _near one Touch per collider pair. The returned reference is to
 * _near itself, which the next call clears, so its contents last only until then.
 */
#include "engine/physics/detail/ProximityProbe.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine::physics::detail {

namespace {

// Bullet's own reach for contact points (its default breaking threshold): offsets up to this are left
// to the manifolds alone, as they always were.
constexpr float ManifoldReach = 0.02f;

// The cast relies on the user pointer being a BodyRecord or null; Candidates drops objects whose
// pointer is null.
const BodyRecord* RecordOf(const btCollisionObject* object) {
  return static_cast<const BodyRecord*>(object->getUserPointer());
}

// Both sides must accept each other: with group 2, mask 4 against group 4, mask 1, the second test
// passes but 2 & 1 is 0, so the pair is refused.
bool LayersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return (a.m_collisionFilterGroup & b.m_collisionFilterMask) &&
         (b.m_collisionFilterGroup & a.m_collisionFilterMask);
}

// The solid objects whose bounds come within the query box.
class Candidates : public btBroadphaseAabbCallback {
 public:
  explicit Candidates(const btCollisionObject& self) : _self(self) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const BodyRecord* record = RecordOf(object);
    // The body lies inside its own query box, so it is skipped by address. Triggers have no
    // contact response and drop out here too.
    if (object != &_self && object->hasContactResponse() && record && !record->IsEmpty() &&
        LayersMeet(*_self.getBroadphaseHandle(), *proxy))
      Found.push_back(const_cast<btCollisionObject*>(object));
    return true;
  }
  std::vector<btCollisionObject*> Found;

 private:
  const btCollisionObject& _self;
};

// True when Bullet already keeps a point within offset for the two objects.
bool ManifoldWithin(btBroadphasePair* pair, float offset) {
  // Without a pair or an algorithm Bullet holds no points for the two objects, so the
  // closest-points query has to run.
  if (!pair || !pair->m_algorithm) return false;
  btManifoldArray manifolds;
  pair->m_algorithm->getAllContactManifolds(manifolds);
  for (int m = 0; m < manifolds.size(); ++m) {
    for (int p = 0; p < manifolds[m]->getNumContacts(); ++p) {
      // Overlapping shapes have a negative distance, so they count as within the offset as well.
      if (manifolds[m]->getContactPoint(p).getDistance() <= offset) return true;
    }
  }
  return false;
}

// Keeps the closest point within offset for each pair of colliders the query meets.
class ClosestPoints : public btCollisionWorld::ContactResultCallback {
 public:
  ClosestPoints(const btCollisionObject& a, float offset, std::vector<Touch>& out)
      : _a(a), _offset(offset), _out(out), _first(out.size()) {
    // Makes the narrow phase report points of shapes that are still apart, up to the offset.
    m_closestDistanceThreshold = offset;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    if (point.getDistance() > _offset) return 0;
    // Bullet may hand over the two objects in either order; A is kept as the body being probed,
    // and the indices and the normal are swapped to match.
    const bool aFirst = wrap0->getCollisionObject() == &_a;
    const BodyRecord* recordA = RecordOf(aFirst ? wrap0->getCollisionObject() : wrap1->getCollisionObject());
    const BodyRecord* recordB = RecordOf(aFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject());
    Collider* a = recordA->ColliderAt(aFirst ? index0 : index1);
    Collider* b = recordB->ColliderAt(aFirst ? index1 : index0);
    if (!a || !b) return 0;
    // Bullet's normal points from the second object towards the first.
    const ContactPoint contact{FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                               FromBullet(point.m_normalWorldOnB) * (aFirst ? 1.0f : -1.0f),
                               point.getDistance()};
    // Only entries added since this query began are searched. A pair first seen at 0.05 and again
    // at 0.03 keeps the 0.03 contact.
    for (std::size_t i = _first; i < _out.size(); ++i) {
      if (_out[i].A != a || _out[i].B != b) continue;
      if (contact.Separation < _out[i].ContactOfA->Separation) _out[i].ContactOfA = contact;
      return 0;
    }
    _out.push_back({a, recordA, b, recordB, contact});
    return 0;
  }

 private:
  const btCollisionObject& _a;
  float _offset;
  std::vector<Touch>& _out;
  std::size_t _first;
};

}  // namespace

const std::vector<Touch>& ProximityProbe::Find(BulletScene& bullet,
                                               const std::vector<std::unique_ptr<BodyRecord>>& records,
                                               float offset) {
  _near.clear();
  // The negated test also returns an empty list for a NaN offset.
  if (!(offset > ManifoldReach)) return _near;
  btDiscreteDynamicsWorld& world = bullet.World();
  btOverlappingPairCache& pairs = *world.getBroadphase()->getOverlappingPairCache();
  const btVector3 margin(offset, offset, offset);
  // Two dynamic bodies are each probed in turn, so one near pair can appear twice, with A and B
  // exchanged.
  for (const auto& record : records) {
    if (!record->IsDynamic() || record->IsEmpty()) continue;
    btCollisionObject& self = record->Object();
    btVector3 low, high;
    self.getCollisionShape()->getAabb(self.getWorldTransform(), low, high);
    Candidates candidates(self);
    world.getBroadphase()->aabbTest(low - margin, high + margin, candidates);
    for (btCollisionObject* other : candidates.Found) {
      if (ManifoldWithin(pairs.findPair(self.getBroadphaseHandle(), other->getBroadphaseHandle()), offset))
        continue;
      ClosestPoints closest(self, offset, _near);
      world.contactPairTest(&self, other, closest);
    }
  }
  return _near;
}

}  // namespace engine::physics::detail
