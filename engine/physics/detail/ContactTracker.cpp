/*
 * Works out contact events by comparing the pairs touching after this step with those of the step
 * before. Update collects the current pairs from Bullet's manifolds and the extra touches, emits
 * exits, then enters and trigger stays, and goes over the contacts a second time only if a
 * collision began. It then swaps the two lists, so the pair indices in the returned events refer
 * to the list MarkTold writes to. Those marks must arrive before the next Update, which carries
 * them over to pairs that still touch.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine::physics::detail {

namespace {

using Type = ContactEvent::Type;

// Gives null for a missing object and for one without a record; the callers skip such manifolds.
const BodyRecord* RecordOf(const btCollisionObject* object) {
  return object ? static_cast<const BodyRecord*>(object->getUserPointer()) : nullptr;
}

float TouchDistance(const BodyRecord& a, const BodyRecord& b, float contactOffset) {
  const bool trigger = a.GetKind() == BodyRecord::Kind::Trigger || b.GetKind() == BodyRecord::Kind::Trigger;
  // Bullet keeps points whose surfaces are still slightly apart. With a contactOffset of 0.02, a
  // point at distance 0.01 counts as touching for two solid records but not when either one is a
  // trigger.
  return trigger ? 0 : contactOffset;
}

Vector3 VelocityOf(const BodyRecord& record) {
  // The step has already changed the body's current velocity, so the one saved before it is used.
  // Records of other kinds count as standing still.
  return record.GetKind() == BodyRecord::Kind::Body ? record.VelocityBeforeStep : Vector3(0);
}

}  // namespace

std::size_t ContactTracker::PairKeyHash::operator()(const PairKey& key) const {
  // The trigger flag is added to the second id, so (5, 7, trigger) and (5, 8, solid) hash alike;
  // the key's equality still tells them apart. The shift folds high bits into the low ones.
  const std::uint64_t mixed = key.FirstId * 0x9E3779B97F4A7C15ull ^ (key.SecondId + (key.Trigger ? 1 : 0));
  return static_cast<std::size_t>(mixed ^ (mixed >> 29));
}

ContactEvent ContactTracker::EventFor(const TrackedPair& pair, ContactEvent::Type type,
                                      std::size_t pairIndex) {
  ContactEvent event;
  event.EventType = type;
  event.First = pair.First;
  event.Second = pair.Second;
  event.PairIndex = pairIndex;
  return event;
}

const std::vector<ContactEvent>& ContactTracker::Update(btDispatcher& dispatcher, float contactOffset,
                                                        const std::vector<Touch>& extra) {
  CollectPairs(dispatcher, contactOffset, extra);
  _events.clear();
  _collisionEnters.clear();
  for (const TrackedPair& pair : _previous) {
    // A pair that neither side was told about ends silently, since an exit would have no matching
    // enter.
    if (!(pair.FirstTold || pair.SecondTold) || _currentIndex.contains(pair.Key)) continue;
    ContactEvent exit = EventFor(pair, pair.Key.Trigger ? Type::TriggerExit : Type::CollisionExit, 0);
    exit.TellFirst = pair.FirstTold;
    exit.TellSecond = pair.SecondTold;
    _events.push_back(std::move(exit));
  }
  for (std::size_t i = 0; i < _current.size(); ++i) {
    TrackedPair& pair = _current[i];
    const auto before = _previousIndex.find(pair.Key);
    // New pairs start with both flags false, so a continuing pair must take over its marks here or
    // it would enter again each step.
    if (before != _previousIndex.end()) {
      pair.FirstTold = _previous[before->second].FirstTold;
      pair.SecondTold = _previous[before->second].SecondTold;
    }
    // One told side is enough to make the pair known. If neither was told, the enter is raised
    // again on the next step the pair touches.
    const bool known = pair.FirstTold || pair.SecondTold;
    if (pair.Key.Trigger) {
      _events.push_back(EventFor(pair, known ? Type::TriggerStay : Type::TriggerEnter, i));
    } else if (!known) {
      // The size before the push is the index the enter is about to get: after two exits, the
      // first enter is stored as 2.
      _collisionEnters.emplace(pair.Key, _events.size());
      ContactEvent enter = EventFor(pair, Type::CollisionEnter, i);
      enter.RelativeVelocity = VelocityOf(*pair.FirstRecord) - VelocityOf(*pair.SecondRecord);
      _events.push_back(std::move(enter));
    }
  }
  if (!_collisionEnters.empty()) FillCollisionData(dispatcher, contactOffset, extra);
  // From here _previous holds the pairs just found, in the order PairIndex counts them. The old
  // list stays in _current until the next CollectPairs clears it.
  _previous.swap(_current);
  _previousIndex.swap(_currentIndex);
  return _events;
}

void ContactTracker::MarkTold(std::size_t pairIndex, bool first, bool second) {
  // The flags are overwritten, not merged, and an index past the end is ignored.
  if (pairIndex >= _previous.size()) return;
  _previous[pairIndex].FirstTold = first;
  _previous[pairIndex].SecondTold = second;
}

void ContactTracker::CollectPairs(btDispatcher& dispatcher, float contactOffset,
                                  const std::vector<Touch>& extra) {
  _current.clear();
  _currentIndex.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    // A manifold can exist while the bounds overlap without holding any contact point.
    if (points == 0) continue;
    const BodyRecord* recordA = RecordOf(manifold->getBody0());
    const BodyRecord* recordB = RecordOf(manifold->getBody1());
    if (!recordA || !recordB) continue;
    const float touching = TouchDistance(*recordA, *recordB, contactOffset);
    const Collider* lastA = nullptr;
    const Collider* lastB = nullptr;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > touching) continue;
      Collider* a = recordA->ColliderAt(point.m_index0);
      Collider* b = recordB->ColliderAt(point.m_index1);
      // Neighbouring points often belong to the same two colliders, so a repeat of the last pair
      // is skipped before any lookup. Repeats further apart are caught by the key check in
      // AddPair.
      if (!a || !b || (a == lastA && b == lastB)) continue;
      lastA = a;
      lastB = b;
      AddPair(*a, *recordA, *b, *recordB);
    }
  }
  // Added last, so a pair the manifolds already gave keeps its place and its records.
  for (const Touch& touch : extra) AddPair(*touch.A, *touch.RecordA, *touch.B, *touch.RecordB);
}

void ContactTracker::AddPair(Collider& a, const BodyRecord& recordA, Collider& b, const BodyRecord& recordB) {
  if (!recordA.CanTouch(recordB)) return;
  // The flag is part of the key, so a touching pair that turns from solid to trigger ends as a
  // collision and starts as a trigger pair.
  const bool trigger = a.IsTrigger() || b.IsTrigger();
  // The lower id always comes first, so a pair has one key whichever order Bullet reports it in:
  // ids 9 and 4 give (4, 9). The records are swapped along with the colliders.
  const bool aFirst = a.Id() < b.Id();
  Collider& first = aFirst ? a : b;
  Collider& second = aFirst ? b : a;
  const PairKey key{first.Id(), second.Id(), trigger};
  if (_currentIndex.contains(key)) return;
  _currentIndex.emplace(key, _current.size());
  _current.push_back({key, Ref<Collider>(first), Ref<Collider>(second), aFirst ? &recordA : &recordB,
                      aFirst ? &recordB : &recordA});
}

void ContactTracker::FillCollisionData(btDispatcher& dispatcher, float contactOffset,
                                       const std::vector<Touch>& extra) {
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const BodyRecord* recordA = RecordOf(manifold->getBody0());
    const BodyRecord* recordB = RecordOf(manifold->getBody1());
    if (!recordA || !recordB) continue;
    const float touching = TouchDistance(*recordA, *recordB, contactOffset);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > touching) continue;
      const Collider* a = recordA->ColliderAt(point.m_index0);
      const Collider* b = recordB->ColliderAt(point.m_index1);
      if (!a || !b) continue;
      // The lookup needs the same id order as AddPair. It also sets the normal's sign: if body 0
      // has id 9 and body 1 id 4, First is body 1, and a Bullet normal of (0, 1, 0) becomes (0,
      // -1, 0).
      const bool aFirst = a->Id() < b->Id();
      const auto enter =
          _collisionEnters.find({aFirst ? a->Id() : b->Id(), aFirst ? b->Id() : a->Id(), false});
      // Only collision enters are in the map, so points of continuing and trigger pairs are passed
      // over.
      if (enter == _collisionEnters.end()) continue;
      // Bullet's normal points from body 1 to body 0.
      const Vector3 towardsFirst = FromBullet(point.m_normalWorldOnB) * (aFirst ? 1.0f : -1.0f);
      ContactEvent& event = _events[enter->second];
      // Summed over every touching point of the pair, in whichever manifold it lies.
      event.Impulse += towardsFirst * point.getAppliedImpulse();
      // The position is halfway between the points on the two surfaces.
      event.Contacts.push_back(
          {FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), towardsFirst,
           point.getDistance()});
    }
  }
  // Pairs no manifold point showed take the closest points found beside Bullet.
  for (const Touch& touch : extra) {
    if (!touch.ContactOfA) continue;
    const bool aFirst = touch.A->Id() < touch.B->Id();
    const auto enter = _collisionEnters.find(
        {aFirst ? touch.A->Id() : touch.B->Id(), aFirst ? touch.B->Id() : touch.A->Id(), false});
    if (enter == _collisionEnters.end()) continue;
    ContactEvent& event = _events[enter->second];
    // Manifold points take precedence, and of several extra touches for one pair only the first is
    // used.
    if (!event.Contacts.empty()) continue;
    ContactPoint contact = *touch.ContactOfA;
    // The stored normal is the one seen from A, so it is turned round when A is the pair's Second.
    if (!aFirst) contact.Normal = -contact.Normal;
    event.Contacts.push_back(contact);
  }
}

}  // namespace engine::physics::detail
