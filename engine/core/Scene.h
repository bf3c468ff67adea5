#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RunningComponents.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

// Owns every GameObject and runs the frame loop:
//   Input hooks -> fixed steps of fixedDeltaTime while the accumulator allows (FixedUpdate,
//   PhysicsStep hooks) -> Start, Update -> routines -> Tweens hooks -> LateUpdate -> Ui hooks ->
//   Render hooks -> deferred destruction (OnDisable, OnDestroy).
class Scene {
 public:
  using FrameHook = std::function<void(float deltaTime)>;
  // At most this many fixed steps run in one frame; the rest of a long frame is dropped.
  static constexpr int MaxFixedStepsPerFrame = 8;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Makes an active object at the origin, under parent (a root when none).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Builds a copy of the template under parent at a world position and rotation.
  GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr, const Vector3& position = {},
                          const Quaternion& rotation = Quaternion(1, 0, 0, 0));
  // Runs build with activation held back: components added meanwhile wake (Awake, OnEnable) only
  // when it returns, in the order they were added, so they can find each other as in a loaded scene.
  // Before any of them wakes, every Required field they hold must be set: otherwise it throws
  // UnsetFieldsError naming each unset one by object, component and field, and none of them wakes.
  void BuildDeferred(const std::function<void()>& build);
  // Removes the object, its children and components at the end of the frame, or once delaySeconds
  // of game time have passed.
  void Destroy(GameObject& object, float delaySeconds = 0);
  void Destroy(Component& component, float delaySeconds = 0);

  // The first object with this name, searching the whole scene in creation order.
  GameObject* Find(std::string_view name) const;
  // Objects without a parent, in creation order.
  std::vector<GameObject*> RootObjects() const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  std::size_t ObjectCount() const { return _objects.size(); }

  Time& GetTime() { return _time; }
  const Time& GetTime() const { return _time; }
  RoutineScheduler& Routines() { return _routines; }

  int AddFrameHook(FramePhase phase, FrameHook hook);
  void RemoveFrameHook(int id);

  // Makes a subsystem findable by type for the components of this scene (a service locator).
  template <class T>
  void Provide(T& service) {
    _services[std::type_index(typeid(T))] = &service;
  }
  // Takes a service back, when it is the one provided; a subsystem does this before it goes away.
  template <class T>
  void Withdraw(T& service) {
    auto it = _services.find(std::type_index(typeid(T)));
    if (it != _services.end() && it->second == &service) _services.erase(it);
  }
  template <class T>
  T* TryLocate() const {
    auto it = _services.find(std::type_index(typeid(T)));
    return it == _services.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& Locate() const {
    if (T* service = TryLocate<T>()) return *service;
    throw std::logic_error(std::string("no service provided for ") + typeid(T).name());
  }

  // Destroys every object now (OnDisable, OnDestroy), as the scene's destructor does; subsystems that
  // components use while they go call this before they shut down.
  void DestroyAllNow();

  // Runs one frame of the loop with the given real frame time. A FatalError raised in it ends the frame
  // where it was raised (or, raised while an object was destroyed, once that is done) and is thrown on.
  void Frame(float unscaledDeltaTime);

 private:
  friend class GameObject;
  friend class Component;

  struct PendingDestroy {
    Ref<Object> target;
    bool isObject;
    double dueTime;
  };
  struct Hook {
    int id;
    FramePhase phase;
    FrameHook run;
  };

  void RegisterComponent(Component& component);
  void RefreshRunning(Component& component);
  static void CheckRequiredFields(const std::vector<Ref<Component>>& components);
  bool DefersActivation(Component& component);
  void QueueStart(Component& component);
  void RunHooks(FramePhase phase, float deltaTime);
  void RunStarts();
  template <class Call>
  void Guarded(Call&& call, bool finishFirst);
  void ThrowPendingFatal();
  template <class Call>
  void ForEachRunningComponent(Call call);
  void DestroyDue();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void FreeDestroyed();

  Time _time;
  RoutineScheduler _routines{_time};
  std::vector<std::unique_ptr<GameObject>> _objects;
  RunningComponents _running;
  // Surviving objects that lost a component this frame; their lists are tidied at the end of it.
  std::vector<Ref<GameObject>> _lostComponents;
  std::vector<Ref<Component>> _startQueue;
  std::vector<PendingDestroy> _pendingDestroy;
  std::vector<Hook> _hooks;
  std::unordered_map<std::type_index, void*> _services;
  std::vector<Ref<Component>> _deferredActivation;
  int _deferDepth = 0;
  int _nextHookId = 1;
  double _fixedAccumulator = 0;
  bool _hasDestroyed = false;
  bool _tearingDown = false;
  // A fatal error raised while something was being destroyed, thrown once the destruction is done.
  std::exception_ptr _fatal;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (const auto& object : _objects) {
    if (!includeInactive && !object->IsActiveInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
