/*
 * Drives a frame by sending its time through hooks and component callbacks, and owns the objects
 * these work on. Waking and destruction are both queued: a deferred build wakes its components
 * together afterwards, and destroyed things stay usable until they fall due in the pass at the end
 * of a frame. That pass runs the last callbacks and expires references before it frees memory. The
 * per-frame, start and teardown callbacks go through Guarded, which decides whether an exception
 * is logged, postponed or thrown on.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/UnsetFieldsError.h"

namespace engine {

Scene::Scene() {
  Time::SetMain(&_time);
}

Scene::~Scene() {
  DestroyAllNow();
  _running.Clear();
  _objects.clear();
  // A scene made later may have put its own clock here; that one must stay.
  if (&Time::Main() == &_time) Time::SetMain(nullptr);
}

void Scene::DestroyAllNow() {
  // While this is set, DestroyDue ignores delays and Guarded drops fatal errors, so teardown
  // reaches the remaining objects.
  _tearingDown = true;
  // OnDestroy may make or destroy objects; keep going until the scene is empty, within reason.
  for (int round = 0; round < 16 && !_objects.empty(); ++round) {
    for (GameObject* root : RootObjects()) Destroy(*root);
    DestroyDue();
  }
  _tearingDown = false;
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *_objects.back();
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const Template& recipe, Transform* parent, const Vector3& position,
                               const Quaternion& rotation) {
  GameObject* made = nullptr;
  // Held back so that the components wake with their final position and rotation. The parent is
  // set first, because the world position is converted into its space.
  BuildDeferred([&] {
    made = &CreateGameObject(recipe.name, parent);
    made->GetTransform().SetPosition(position);
    made->GetTransform().SetRotation(rotation);
    if (recipe.build) recipe.build(*made);
  });
  return *made;
}

void Scene::BuildDeferred(const std::function<void()>& build) {
  ++_deferDepth;
  try {
    build();
  } catch (...) {
    --_deferDepth;
    throw;
  }
  // Only the outermost build wakes anything: a nested one lowers the depth from 2 to 1 and leaves
  // its components to the outer one.
  if (--_deferDepth > 0) return;
  std::vector<Ref<Component>> deferred;
  // Swapped into a local list, because a component that wakes may run another deferred build,
  // which fills and empties the member again.
  deferred.swap(_deferredActivation);
  CheckRequiredFields(deferred);
  for (const Ref<Component>& ref : deferred) {
    if (Component* component = ref.Get()) component->RefreshActivity();
  }
}

// Gathers the unset fields of all the components before throwing, so one error names them all.
// Components destroyed during the build are skipped.
void Scene::CheckRequiredFields(const std::vector<Ref<Component>>& components) {
  std::string unset;
  for (const Ref<Component>& ref : components) {
    const Component* component = ref.Get();
    if (!component) continue;
    for (const std::string_view field : component->UnsetRequiredFields()) {
      unset += unset.empty() ? "" : ", ";
      unset += "object \"" + component->GetGameObject().GetName() + "\" " + component->TypeName() + "." +
               std::string(field);
    }
  }
  if (!unset.empty()) throw UnsetFieldsError("required fields not set: " + unset);
}

bool Scene::DefersActivation(Component& component) {
  if (_deferDepth == 0) return false;
  // Toggling a component several times during a build must not queue it twice; it keeps the place
  // of its first request.
  if (std::find(_deferredActivation.begin(), _deferredActivation.end(), &component) ==
      _deferredActivation.end()) {
    _deferredActivation.emplace_back(component);
  }
  return true;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (object.IsDestroyed()) return;
  // Only a request is stored. At game time 10 with a delay of 0.5 it falls due at 10.5, and a
  // pause through time scale 0 holds it up. Repeated requests do no harm, since a later one finds
  // the target gone.
  _pendingDestroy.push_back({Ref<Object>(&object), true, _time.timeAsDouble() + delaySeconds});
}

void Scene::Destroy(Component& component, float delaySeconds) {
  if (component.IsDestroyed()) return;
  _pendingDestroy.push_back({Ref<Object>(&component), false, _time.timeAsDouble() + delaySeconds});
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : _objects) {
    if (!object->IsDestroyed() && object->GetName() == name) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : _objects) {
    if (!object->IsDestroyed() && !object->GetTransform().GetParent()) roots.push_back(object.get());
  }
  return roots;
}

int Scene::AddFrameHook(FramePhase phase, FrameHook hook) {
  const int id = _nextHookId++;
  _hooks.push_back({id, phase, std::move(hook)});
  return id;
}

void Scene::RemoveFrameHook(int id) {
  for (Hook& hook : _hooks) {
    // Only emptied, not erased: RunHooks may be walking the list by index. Frame erases the empty
    // entries at its end.
    if (hook.id == id) hook.run = nullptr;
  }
}

void Scene::Frame(float unscaledDeltaTime) {
  _time.BeginFrame(unscaledDeltaTime);
  RunHooks(FramePhase::Input, unscaledDeltaTime);

  const double fixedStep = _time.fixedDeltaTime();
  _fixedAccumulator += _time.deltaTime();
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over to the next
  // frame. The small tolerance keeps rounding from delaying a step that is just reached.
  while (_fixedAccumulator >= fixedStep - 1e-9 && steps < MaxFixedStepsPerFrame) {
    _time._inFixedStep = true;
    ForEachRunningComponent([](Component& c) { c.FixedUpdate(); });
    RunHooks(FramePhase::PhysicsStep, _time.fixedDeltaTime());
    _time._inFixedStep = false;
    _fixedAccumulator -= fixedStep;
    ++steps;
  }
  // At the cap, whole steps still owed are dropped and only the fraction is kept. A frame of 0.35
  // runs eight steps of 0.02, leaving 0.19, which is cut to about 0.01; otherwise a slow frame
  // would burden those after it.
  if (steps == MaxFixedStepsPerFrame) _fixedAccumulator = std::fmod(_fixedAccumulator, fixedStep);

  RunStarts();
  ForEachRunningComponent([](Component& c) { c.Update(); });
  _routines.ResumeDue();
  RunHooks(FramePhase::Tweens, _time.deltaTime());
  ForEachRunningComponent([](Component& c) { c.LateUpdate(); });
  RunHooks(FramePhase::Ui, unscaledDeltaTime);
  // Nothing is drawn after a fatal error: the picture would show state that was not kept.
  ThrowPendingFatal();
  RunHooks(FramePhase::Render, unscaledDeltaTime);
  DestroyDue();
  std::erase_if(_hooks, [](const Hook& hook) { return !hook.run; });
  ThrowPendingFatal();
}

// One failing component must not stop the others in the same frame. A fatal error ends the frame at once,
// except inside a destruction, which finishes first and leaves the error for the end of the frame; while
// the scene is torn down the run is over anyway and the error's cause was already reported.
template <class Call>
void Scene::Guarded(Call&& call, bool finishFirst) {
  try {
    call();
  } catch (const FatalError&) {
    if (_tearingDown) return;
    if (!finishFirst) throw;
    // Several callbacks may fail in one destruction; the first error is the one reported.
    if (!_fatal) _fatal = std::current_exception();
  } catch (const std::exception& e) {
    Log::Error(std::string("component failed: ") + e.what());
  }
}

void Scene::ThrowPendingFatal() {
  // The member is cleared before the throw, so the same error does not end a later frame too.
  if (_fatal) std::rethrow_exception(std::exchange(_fatal, nullptr));
}

void Scene::RegisterComponent(Component& component) {
  component._order = _running.NextOrder();
}

void Scene::RefreshRunning(Component& component) {
  _running.Refresh(component, component._live && component._started);
}

void Scene::QueueStart(Component& component) {
  if (component._startQueued) return;
  component._startQueued = true;
  _startQueue.emplace_back(component);
}

void Scene::RunHooks(FramePhase phase, float deltaTime) {
  // Fixed up front, so a hook added by a running hook has to wait for a later RunHooks call.
  const std::size_t count = _hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (_hooks[i].phase != phase || !_hooks[i].run) continue;
    FrameHook run = _hooks[i].run;  // the hook may add or remove hooks
    run(deltaTime);
  }
}

void Scene::RunStarts() {
  // A Start may enable further components; they start in the same pass.
  for (std::size_t i = 0; i < _startQueue.size(); ++i) {
    if (Component* component = _startQueue[i].Get()) Guarded([&] { component->RunStart(); }, false);
  }
  _startQueue.clear();
}

// Only live, started components: the sets of inactive areas cost nothing per frame.
template <class Call>
void Scene::ForEachRunningComponent(Call call) {
  _running.ForEach([&](Component& component) { Guarded([&] { call(component); }, false); });
}

void Scene::DestroyDue() {
  // OnDisable and OnDestroy may request further destructions, so this repeats until nothing is
  // due. Each batch is moved out first, because those requests append to the pending list.
  for (;;) {
    std::vector<PendingDestroy> due;
    std::erase_if(_pendingDestroy, [&](PendingDestroy& pending) {
      if (!_tearingDown && pending.dueTime > _time.timeAsDouble()) return false;
      due.push_back(std::move(pending));
      return true;
    });
    if (due.empty()) break;
    for (const PendingDestroy& pending : due) {
      Object* target = pending.target.Get();
      if (!target) continue;
      if (pending.isObject) {
        DestroyObjectNow(static_cast<GameObject&>(*target));
      } else {
        DestroyComponentNow(static_cast<Component&>(*target));
      }
    }
  }
  if (_hasDestroyed) FreeDestroyed();
}

void Scene::DestroyObjectNow(GameObject& object) {
  if (object.IsDestroyed() || object._destroyQueued) return;
  object._destroyQueued = true;
  // A copy, since each child detaches itself from the original list as it is destroyed.
  const std::vector<Transform*> children = object.GetTransform().Children();
  for (Transform* child : children) DestroyObjectNow(child->GetGameObject());
  for (std::size_t i = 0; i < object._components.size(); ++i) DestroyComponentNow(*object._components[i]);
  // Takes the object out of the child list of a parent that may survive it.
  object.GetTransform().SetParent(nullptr, false);
  object.ExpireRefs();
  _hasDestroyed = true;
}

void Scene::DestroyComponentNow(Component& component) {
  if (component.IsDestroyed() || component._destroyQueued) return;
  component._destroyQueued = true;
  if (component._live) {
    // Out of the running list before OnDisable, so a pass no longer visits it.
    component._live = false;
    RefreshRunning(component);
    Guarded([&] { component.OnDisable(); }, true);
  }
  _routines.StopAll(component);
  if (component._awoken) Guarded([&] { component.OnDestroy(); }, true);
  // Again, for routines that OnDestroy itself started; the call before it catches those left from
  // OnDisable or earlier.
  _routines.StopAll(component);
  component.ExpireRefs();
  _lostComponents.emplace_back(component.GetGameObject());
  _hasDestroyed = true;
}

void Scene::FreeDestroyed() {
  _hasDestroyed = false;
  std::erase_if(_startQueue, [](const Ref<Component>& ref) { return ref == nullptr; });
  for (const Ref<GameObject>& holder : _lostComponents) {
    // Null when the whole object was destroyed too; its components are then freed along with it.
    if (GameObject* object = holder.Get()) {
      std::erase_if(object->_components, [](const auto& c) { return c->IsDestroyed(); });
    }
  }
  _lostComponents.clear();
  // Destroying an object frees its components; take it out of the list before its destructor runs.
  std::vector<std::unique_ptr<GameObject>> dead;
  std::erase_if(_objects, [&](std::unique_ptr<GameObject>& object) {
    if (!object->IsDestroyed()) return false;
    dead.push_back(std::move(object));
    return true;
  });
}

}  // namespace engine
