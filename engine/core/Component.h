#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

class GameObject;
class RequiredField;
class Scene;
class Time;
class Transform;

// A behaviour attached to a GameObject. The scene calls its hooks in the frame loop while it is
// enabled and its object is active in the hierarchy. Awake runs once, at the first activation;
// Start runs once, before the first Update; OnDestroy runs only for components that woke.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  Scene& GetScene() const;
  const Time& GetTime() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;

  // The component's class name without its namespaces ("HomeView"), for messages.
  std::string TypeName() const;
  // The names of its Required fields that are still empty, in declaration order.
  std::vector<std::string_view> UnsetRequiredFields() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Runs the routine up to its first wait; it then resumes once a frame until it ends, is stopped,
  // this component is destroyed or its object deactivated. On an inactive object it logs an error
  // and does not run.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Physics notifications, sent by the physics step to components of both objects.
  virtual void OnTriggerEnter(physics::Collider&) {}
  virtual void OnTriggerStay(physics::Collider&) {}
  virtual void OnTriggerExit(physics::Collider&) {}
  virtual void OnCollisionEnter(const physics::Collision&) {}
  virtual void OnCollisionExit(const physics::Collision&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class RequiredField;
  friend class RunningComponents;
  friend class Scene;

  // Brings the hooks in line with "enabled and active in the hierarchy".
  void RefreshActivity();
  void RunStart();

  GameObject* _gameObject = nullptr;
  std::vector<const RequiredField*> _requiredFields;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;  // OnEnable ran and OnDisable has not
  bool _started = false;
  bool _startQueued = false;
  bool _destroyQueued = false;
  // Where the scene's frame passes visit it, and whether they do (live and started).
  std::uint64_t _order = 0;
  bool _running = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
