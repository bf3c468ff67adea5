/*
 * Holds the non-template half of the base: argument checks, the log entry for a failing lazy
 * member, delayed actions run as coroutines, and release of the registered disposables. Both
 * OnDestroy and the destructor call Dispose, so it has to tolerate a second call.
 */
#include "game/Common/ReactiveBehaviourBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/FatalError.h"
#include "game/Common/Utils/DebugUtil.h"

namespace Brindle::Common {

namespace {

// The error's type and message, as a full description for the log.
std::string Describe(const std::exception& error) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
  const std::string type = status == 0 && demangled ? demangled.get() : typeid(error).name();
  return type + ": " + error.what();
}

// The action is taken by value so that it lives in the coroutine frame; a reference would dangle
// once DelayCoroutine has returned.
engine::Routine DelaySeconds(float waitTime, std::function<void()> action) {
  co_await engine::wait::Seconds(waitTime);
  action();
}

engine::Routine DelayFrames(int delayFrameCount, std::function<void()> action) {
  for (int counter = 0;; ++counter) {
    // Tested before waiting: a count of 2 waits at counter 0 and 1, then runs the action at 2.
    if (counter >= delayFrameCount) {
      action();
      co_return;
    }
    co_await engine::wait::NextFrame();
  }
}

}  // namespace

ReactiveBehaviourBase::~ReactiveBehaviourBase() {
  // Also covers a derived OnDestroy that doesn't call the base.
  _disposables.Dispose();
}

void ReactiveBehaviourBase::OnDestroy() {
  _disposables.Dispose();
}

void ReactiveBehaviourBase::RequireName(std::string_view propertyName) {
  if (propertyName.empty()) throw std::invalid_argument("propertyName must be designated.");
}

void ReactiveBehaviourBase::RequireArguments(std::string_view propertyName, bool hasInitializer) {
  // The name is checked first, so when both arguments are missing the error is about the name.
  RequireName(propertyName);
  if (!hasInitializer) throw std::invalid_argument("initializer must be not null.");
}

engine::RoutineHandle ReactiveBehaviourBase::DelayCoroutine(float waitTime, std::function<void()> action) {
  return StartRoutine(DelaySeconds(waitTime, std::move(action)));
}

engine::RoutineHandle ReactiveBehaviourBase::DelayCoroutine(int delayFrameCount,
                                                            std::function<void()> action) {
  return StartRoutine(DelayFrames(delayFrameCount, std::move(action)));
}

void ReactiveBehaviourBase::LogLazyFailure(const std::exception& error) const {
  // A fatal error is reported once, in the one line of the run that it ends.
  if (dynamic_cast<const engine::FatalError*>(&error)) return;
  // The entry names the lazy operation itself, not whoever asked for the property.
  const engine::SourceLocation here = engine::SourceLocation::current();
  Utils::DebugUtil::Write(Utils::DebugUtil::Mode::Error, Describe(error), nullptr, false,
                          {"Lazy", here.file_name(), static_cast<int>(here.line())});
}

}  // namespace Brindle::Common
