/*
 * Decides when a component wakes, goes live, starts and goes quiet, and reaches the scene through
 * the owning GameObject. SetEnabled leads into RefreshActivity, which compares the wanted state
 * with _live and runs the hooks for the difference. Start comes later: RefreshActivity queues it
 * with the scene, and RunStart checks the state again before calling it.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/RequiredField.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const {
  return _gameObject->GetTransform();
}

Scene& Component::GetScene() const {
  return _gameObject->GetScene();
}

const Time& Component::GetTime() const {
  return GetScene().GetTime();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshActivity();
}

bool Component::IsActiveAndEnabled() const {
  return _live;
}

std::string Component::TypeName() const {
  int status = 0;
  // The demangler allocates with malloc, so the buffer is released with std::free.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
  const std::string full = status == 0 && demangled ? demangled.get() : typeid(*this).name();
  // Namespaces go; template arguments, which may hold "::" too, stay.
  const std::size_t arguments = full.find('<');
  // Searching back from the first '<' turns "engine::Pool<game::Shot>" into "Pool<game::Shot>";
  // with no '<' the whole name is searched.
  const std::size_t scope = full.rfind("::", arguments);
  return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::vector<std::string_view> Component::UnsetRequiredFields() const {
  std::vector<std::string_view> unset;
  for (const RequiredField* field : _requiredFields) {
    if (!field->IsSet()) unset.push_back(field->FieldName());
  }
  return unset;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Routines of inactive objects would never be stopped by a deactivation; refuse them.
  if (!_gameObject->IsActiveInHierarchy() || IsDestroyed() || _destroyQueued) {
    Log::Error("cannot start a routine on inactive or destroyed object \"" + _gameObject->GetName() + "\"");
    return {};
  }
  return GetScene().Routines().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
  GetScene().Routines().StopAll(*this);
}

void Component::RefreshActivity() {
  if (IsDestroyed() || _destroyQueued) return;
  Scene& scene = GetScene();
  if (scene.DefersActivation(*this)) return;
  const bool objectActive = _gameObject->IsActiveInHierarchy();
  // Waking depends on the object alone, so a disabled component still gets Awake.
  if (objectActive && !_awoken) {
    _awoken = true;
    Awake();
  }
  // Awake may have disabled, deactivated or destroyed this component, so the state is read afresh
  // instead of reusing objectActive.
  const bool shouldLive = _enabled && _gameObject->IsActiveInHierarchy() && !IsDestroyed() && !_destroyQueued;
  if (shouldLive && !_live) {
    // Set before the hook, so a nested refresh from OnEnable does not enable twice.
    _live = true;
    scene.RefreshRunning(*this);
    OnEnable();
    if (!_started) scene.QueueStart(*this);
  } else if (!shouldLive && _live) {
    _live = false;
    scene.RefreshRunning(*this);
    OnDisable();
  }
  // Disabling just the component leaves its routines running; deactivating the object stops them.
  if (!_gameObject->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::RunStart() {
  // Cleared even when Start is skipped; the next enable queues it again.
  _startQueued = false;
  if (_started || !_live) return;
  _started = true;
  GetScene().RefreshRunning(*this);
  Start();
}

}  // namespace engine
