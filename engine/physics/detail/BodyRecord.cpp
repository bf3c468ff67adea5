/*
 * Wraps one Bullet collision object and derives its shapes, pose and settings from the engine's
 * colliders and Rigidbody. Both constructors create the object, point its user pointer back at the
 * record so that a Bullet hit can be traced to a collider, and finish with RebuildShapes(). That
 * method keeps _colliders, _builtScales and the compound's children in the same order, which
 * ColliderAt() and ScaleChanged() index by. ConfigureBody() takes the inertia from the current
 * shape, so it has to run after the shapes are rebuilt.
 */
#include "engine/physics/detail/BodyRecord.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/MaterialMixer.h"

namespace engine::physics::detail {

namespace {

constexpr float MinimumMass = 1e-4f;

// Bullet scales a velocity by (1 - damping)^dt each step; pick the damping that divides it by (1 + drag*dt).
float BulletDamping(float drag, float stepLength) {
  if (drag <= 0 || stepLength <= 0) return 0;
  // With drag 1 and a step of 0.5 this is 1 - 1.5^-2, about 0.556; Bullet then scales by
  // 0.444^0.5, about 0.667, which is 1 / 1.5.
  return 1 - std::pow(1 + drag * stepLength, -1 / stepLength);
}

btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
  return btVector3(HasConstraints(constraints, x) ? 0 : 1, HasConstraints(constraints, y) ? 0 : 1,
                   HasConstraints(constraints, z) ? 0 : 1);
}

}  // namespace

BodyRecord::BodyRecord(Collider& collider, Rigidbody* attachedBody)
    : _kind(collider.IsTrigger() ? Kind::Trigger : Kind::Static),
      _rigidbody(attachedBody),
      _poseSource(&collider.GetGameObject()),
      _colliders{&collider} {
  _object = std::make_unique<btCollisionObject>();
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (_kind == Kind::Trigger) {
    flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger that rides on a body moves every step; a static one settles like any static object.
    flags |= attachedBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  }
  _object->setCollisionFlags(flags);
  if (_kind == Kind::Static) MaterialMixer::Enable(*_object);
  _object->forceActivationState(attachedBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  _object->setUserPointer(this);
  RebuildShapes();
}

BodyRecord::BodyRecord(Rigidbody& body, std::vector<Collider*> colliders)
    : _kind(Kind::Body),
      _rigidbody(&body),
      _poseSource(&body.GetGameObject()),
      _colliders(std::move(colliders)) {
  // Mass 1 and the empty shape are placeholders until RebuildShapes() and ConfigureBody() replace
  // them.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &_emptyShape);
  _object = std::make_unique<btRigidBody>(info);
  _object->setUserPointer(this);
  MaterialMixer::Enable(*_object);
  RebuildShapes();
}

// Members are destroyed in reverse order of declaration, so _object goes before the shapes it
// points to.
BodyRecord::~BodyRecord() = default;

bool BodyRecord::IsDynamic() const {
  return _kind == Kind::Body && !_rigidbody->IsKinematic();
}

bool BodyRecord::CanTouch(const BodyRecord& other) const {
  if (_rigidbody && _rigidbody == other._rigidbody) return false;
  if (_kind == Kind::Trigger || other._kind == Kind::Trigger) return _rigidbody || other._rigidbody;
  return IsDynamic() || other.IsDynamic();
}

Collider* BodyRecord::ColliderAt(int childIndex) const {
  // Without a compound the first collider is the answer whatever index Bullet gave. An index out
  // of range falls back to it too, and an empty record gives null.
  if (_compound && childIndex >= 0 && static_cast<std::size_t>(childIndex) < _colliders.size())
    return _colliders[static_cast<std::size_t>(childIndex)];
  return _colliders.empty() ? nullptr : _colliders.front();
}

void BodyRecord::SetColliders(std::vector<Collider*> colliders) {
  _colliders = std::move(colliders);
  RebuildShapes();
}

btCollisionShape* BodyRecord::BuildOwnedShape(Collider& collider, const Vector3& scale) {
  std::unique_ptr<btCollisionShape> shape = collider.BuildShape(scale);
  if (!shape) return nullptr;
  _shapes.push_back(std::move(shape));
  return _shapes.back().get();
}

void BodyRecord::RebuildShapes() {
  // The object is switched to the empty shape first, so it isn't left pointing at a shape freed by
  // the lines below.
  _object->setCollisionShape(&_emptyShape);
  _compound.reset();
  _shapes.clear();
  _builtScales.clear();

  std::vector<Collider*> built;
  std::vector<btCollisionShape*> shapes;
  for (Collider* collider : _colliders) {
    const Vector3 scale = collider->GetTransform().GetLossyScale();
    if (btCollisionShape* shape = BuildOwnedShape(*collider, scale)) {
      built.push_back(collider);
      shapes.push_back(shape);
      _builtScales.push_back(scale);
    }
  }
  // Colliders that made no shape leave the list for good; only SetColliders() can bring them back.
  _colliders = std::move(built);
  if (_colliders.empty()) return;

  // A bare shape is centred on the object's origin. Static and trigger records can use it because
  // PoseFromTransforms() adds the collider's centre to their pose. A body's pose is that of its
  // own object, so it needs the compound unless its one collider sits on that object with a zero
  // centre.
  const bool single =
      _colliders.size() == 1 && (_kind != Kind::Body || (&_colliders[0]->GetGameObject() == _poseSource &&
                                                         _colliders[0]->GetCenter() == Vector3(0)));
  if (single) {
    _object->setCollisionShape(shapes[0]);
    return;
  }
  // Children sit where their transforms put them, relative to the body's pose.
  _compound = std::make_unique<btCompoundShape>(true, static_cast<int>(_colliders.size()));
  const Transform& bodyTransform = _poseSource->GetTransform();
  const Quaternion inverseBodyRotation = glm::inverse(bodyTransform.GetRotation());
  const Vector3 bodyPosition = bodyTransform.GetPosition();
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    const Transform& transform = _colliders[i]->GetTransform();
    // With no rotation, a body at x = 10 and a collider object at x = 12 with centre (1, 0, 0) and
    // scale 2 give a world centre of x = 14 and a child offset of 4.
    const Vector3 center =
        transform.GetPosition() + transform.GetRotation() * (_colliders[i]->GetCenter() * _builtScales[i]);
    const btTransform local = ToBullet(inverseBodyRotation * (center - bodyPosition),
                                       inverseBodyRotation * transform.GetRotation());
    _compound->addChildShape(local, shapes[i]);
  }
  _object->setCollisionShape(_compound.get());
}

void BodyRecord::ConfigureBody(float stepLength, const Vector3& gravity) {
  btRigidBody& body = *Body();
  const Rigidbody& settings = *_rigidbody;
  // Bullet marks a body of zero mass as static, so one that was kinematic carries both flags;
  // clearing them lets it become dynamic.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (settings.IsKinematic()) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags);
    const float mass = std::max(settings.GetMass(), MinimumMass);
    btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit cube, for a body with no shape
    if (!IsEmpty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    // setActivationState can't leave DISABLE_DEACTIVATION, hence the forced change once a body is
    // no longer kinematic.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();

  if (settings.GetUseGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(gravity));
  } else {
    // Without this flag, adding the body to the world would overwrite the zero gravity set below
    // with the world's.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }

  const RigidbodyConstraints constraints = settings.GetConstraints();
  body.setLinearFactor(FreeAxes(constraints, RigidbodyConstraints::FreezePositionX,
                                RigidbodyConstraints::FreezePositionY,
                                RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX,
                                 RigidbodyConstraints::FreezeRotationY,
                                 RigidbodyConstraints::FreezeRotationZ));
  // Damping depends on the step length, so a new step length needs this method run again.
  body.setDamping(BulletDamping(settings.GetDrag(), stepLength),
                  BulletDamping(settings.GetAngularDrag(), stepLength));
}

bool BodyRecord::ScaleChanged() const {
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    if (_colliders[i]->GetTransform().GetLossyScale() != _builtScales[i]) return true;
  }
  return false;
}

btTransform BodyRecord::PoseFromTransforms() const {
  const Transform& transform = _poseSource->GetTransform();
  const Quaternion rotation = transform.GetRotation();
  Vector3 position = transform.GetPosition();
  if (_kind != Kind::Body && !_colliders.empty()) {
    // Makes up for the bare shape's missing offset: a centre of (1, 0, 0) under scale 2 moves the
    // pose by 2 along the rotated x axis.
    position += rotation * (_colliders[0]->GetCenter() * transform.GetLossyScale());
  }
  return ToBullet(position, rotation);
}

int BodyRecord::CurrentLayer() const {
  return _poseSource->GetLayer();
}

}  // namespace engine::physics::detail
