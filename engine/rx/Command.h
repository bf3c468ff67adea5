#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/IDisposable.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Subscription.h"
#include "engine/rx/Unit.h"

namespace engine::rx {

// An action a screen triggers: each execution notifies the subscribers with its parameter, unless the
// can-execute state is false.
template <class T = Unit>
class Command : public IDisposable {
 public:
  // A command that can always execute.
  Command() : _canExecute(std::make_shared<ReactiveProperty<bool>>(true)) {}
  // A command that can execute until canExecuteSource delivers false, and again after it delivers true.
  explicit Command(const Observable<bool>& canExecuteSource)
      : _canExecute(std::make_shared<ReadOnlyReactiveProperty<bool>>(true, canExecuteSource)) {}
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;
  ~Command() override { Dispose(); }

  // Notifies the subscribers with parameter; returns false and does nothing when it cannot execute
  // or has been disposed.
  bool Execute(const T& parameter = T{}) {
    if (_disposed || !_canExecute->Value()) return false;
    _executed.OnNext(parameter);
    return true;
  }

  // Calls onExecute with the parameter of every later execution.
  Subscription Subscribe(std::function<void(const T&)> onExecute) const {
    return _executed.Subscribe(std::move(onExecute));
  }

  // Whether the command can execute now, as a property a button can follow.
  std::shared_ptr<IReadOnlyReactiveProperty<bool>> CanExecute() const { return _canExecute; }

  // Ends every subscription and stops following the can-execute source; later executions do nothing.
  void Dispose() override {
    _disposed = true;
    _canExecute->Dispose();
    _executed.Dispose();
  }

 private:
  std::shared_ptr<IReadOnlyReactiveProperty<bool>> _canExecute;
  Subject<T> _executed;
  bool _disposed = false;
};

}  // namespace engine::rx
