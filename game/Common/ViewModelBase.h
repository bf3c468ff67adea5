#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/rx/Command.h"
#include "game/Common/IViewModel.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Common {

// The base of the view models: adds commands made on first access, like the other lazy members.
class ViewModelBase : public ReactiveBehaviourBase, public IViewModel {
 protected:
  using Command = engine::rx::Command<>;
  template <class T>
  using CommandOf = engine::rx::Command<T>;

  // A command that can always execute; the subscriber, when given, runs on every execution.
  std::shared_ptr<Command> LazyRC(std::string_view callerMemberName, std::function<void()> subscriber = {}) {
    return LazyRC(callerMemberName, std::nullopt, std::move(subscriber));
  }

  // A command whose can-execute state starts true and then follows the stream (read through a
  // read-only property); without a stream, a plain command.
  std::shared_ptr<Command> LazyRC(std::string_view callerMemberName,
                                  const std::optional<engine::rx::Observable<bool>>& observable,
                                  std::function<void()> subscriber = {}) {
    RequireName(callerMemberName);
    using Pointer = std::shared_ptr<Command>;
    return Lazy<Pointer>(
        callerMemberName,
        [&] {
          if (!observable) return std::make_shared<Command>();
          auto canExecute =
              AddDisposable(std::make_shared<engine::rx::ReadOnlyReactiveProperty<bool>>(*observable));
          return std::make_shared<Command>(canExecute->AsObservable());
        },
        [&](const Pointer& command) {
          AddDisposable(command);
          if (subscriber)
            AddDisposable(command->Subscribe([subscriber](const engine::rx::Unit&) { subscriber(); }));
        });
  }

  // A command carrying a T to its subscribers, guarded by the stream when one is given.
  template <class T>
  std::shared_ptr<CommandOf<T>> LazyRC(
      std::string_view callerMemberName,
      const std::optional<engine::rx::Observable<bool>>& observable = std::nullopt,
      std::function<void(const T&)> subscriber = {}) {
    RequireName(callerMemberName);
    using Pointer = std::shared_ptr<CommandOf<T>>;
    return Lazy<Pointer>(
        callerMemberName,
        [&] {
          return observable ? std::make_shared<CommandOf<T>>(*observable) : std::make_shared<CommandOf<T>>();
        },
        [&](const Pointer& command) {
          AddDisposable(command);
          if (subscriber) AddDisposable(command->Subscribe(subscriber));
        });
  }
};

}  // namespace Brindle::Common
