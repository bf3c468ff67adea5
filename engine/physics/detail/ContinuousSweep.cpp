#include "engine/physics/detail/ContinuousSweep.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine::physics::detail {

namespace {

// A hit whose normal is this close to square with the motion is a graze (a body sliding along the floor
// it rests on), not a wall in the way; Bullet's own continuous detection allows the same.
constexpr float AllowedPenetration = 0.04f;

const BodyRecord* RecordOf(const btCollisionObject* object) {
  return static_cast<const BodyRecord*>(object->getUserPointer());
}

// Half the smallest extent of the body's shapes, seen in the body's own frame: a step shorter than
// this cannot pass a wall unseen.
float SweepThreshold(BodyRecord& record) {
  btVector3 low, high;
  record.Object().getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 extent = high - low;
  return 0.5f * std::min({extent.x(), extent.y(), extent.z()});
}

// Finds the first solid collider in the way and every trigger met before it.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCallback(const btCollisionObject& self, const btVector3& motion) : _self(self), _motion(motion) {
    const btBroadphaseProxy* proxy = self.getBroadphaseHandle();
    m_collisionFilterGroup = proxy->m_collisionFilterGroup;
    m_collisionFilterMask = proxy->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ConvexResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &_self) return false;
    const BodyRecord* record = RecordOf(object);
    // The body's own triggers ride along and cross nothing.
    return record && !record->IsEmpty() && record->GetRigidbody() != RecordOf(&_self)->GetRigidbody();
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_hitCollisionObject;
    if (!object->hasContactResponse()) {
      Triggers.push_back({object, result.m_hitFraction});
      return m_closestHitFraction;
    }
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(_motion) >= -AllowedPenetration) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    HitNormal = normal.normalized();
    const BodyRecord* record = RecordOf(object);
    HitCollider = record->ColliderAt(result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
    return m_closestHitFraction;
  }

  // The solid collider that stopped the sweep, and its surface normal there.
  const Collider* HitCollider = nullptr;
  btVector3 HitNormal{0, 1, 0};

  struct TriggerHit {
    const btCollisionObject* Object;
    float Fraction;
  };
  std::vector<TriggerHit> Triggers;

 private:
  const btCollisionObject& _self;
  btVector3 _motion;
};

// The body stopped at a surface it would have passed: it leaves with the speed into the surface turned
// round and scaled by the pair's bounciness, as the solver would have done at the contact.
void Bounce(btRigidBody& body, const Collider* self, const Collider* other, const btVector3& normal) {
  const btVector3 velocity = body.getLinearVelocity();
  const btScalar approach = velocity.dot(normal);
  if (approach >= 0) return;
  float bounciness = 0;
  if (self && other) {
    const PhysicsMaterial& a = self->GetMaterial();
    const PhysicsMaterial& b = other->GetMaterial();
    bounciness = CombineMaterialValues(a.Bounciness, a.BounceCombine, b.Bounciness, b.BounceCombine);
  }
  body.setLinearVelocity(velocity - normal * (approach * (1 + bounciness)));
}

}  // namespace

void ContinuousSweep::Begin(const std::vector<std::unique_ptr<BodyRecord>>& records) {
  _starts.clear();
  for (const auto& record : records) {
    if (!record->IsDynamic() || record->IsEmpty()) continue;
    if (record->GetRigidbody()->GetCollisionDetectionMode() != CollisionDetectionMode::Continuous) continue;
    btRigidBody& body = *record->Body();
    if (!body.isActive()) continue;
    _starts.push_back({record.get(), body.getWorldTransform(), SweepThreshold(*record)});
  }
}

const std::vector<Touch>& ContinuousSweep::End(BulletScene& bullet) {
  _crossed.clear();
  for (const Start& start : _starts) {
    btRigidBody& body = *start.Record->Body();
    const btTransform end = body.getWorldTransform();
    const btVector3 motion = end.getOrigin() - start.Pose.getOrigin();
    if (!(start.Threshold > 0) || motion.length2() <= start.Threshold * start.Threshold) continue;

    Collider* self = start.Record->Colliders().front();
    SweepCallback callback(body, motion);
    // Each convex shape of the body travels the step's path at the step's starting rotation.
    btTransform to = end;
    to.setBasis(start.Pose.getBasis());
    auto sweep = [&](const btCollisionShape& shape, const btTransform& local) {
      if (!shape.isConvex()) return;
      bullet.World().convexSweepTest(static_cast<const btConvexShape*>(&shape), start.Pose * local,
                                     to * local, callback, AllowedPenetration);
    };
    const btCollisionShape& shape = *body.getCollisionShape();
    if (shape.isCompound()) {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int child = 0; child < compound.getNumChildShapes(); ++child)
        sweep(*compound.getChildShape(child), compound.getChildTransform(child));
    } else {
      sweep(shape, btTransform::getIdentity());
    }

    const float stop = callback.hasHit() ? callback.m_closestHitFraction : 1.0f;
    if (stop < 1) {
      btTransform stopped(start.Pose.getRotation().slerp(end.getRotation(), stop),
                          start.Pose.getOrigin().lerp(end.getOrigin(), stop));
      body.setWorldTransform(stopped);
      body.setInterpolationWorldTransform(stopped);
      bullet.UpdateBounds(body);
      Bounce(body, self, callback.HitCollider, callback.HitNormal);
    }
    for (const SweepCallback::TriggerHit& hit : callback.Triggers) {
      if (hit.Fraction > stop) continue;
      const BodyRecord* trigger = RecordOf(hit.Object);
      _crossed.push_back({self, start.Record, trigger->Colliders().front(), trigger, std::nullopt});
    }
  }
  return _crossed;
}

}  // namespace engine::physics::detail
