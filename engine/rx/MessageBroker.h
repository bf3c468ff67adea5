#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine::rx {

// Publish and subscribe between strangers, keyed by the message's exact type.
class MessageBroker {
 public:
  MessageBroker() = default;
  MessageBroker(const MessageBroker&) = delete;
  MessageBroker& operator=(const MessageBroker&) = delete;

  // The process-wide broker.
  static MessageBroker& Default();

  // Delivers message at once to every current receiver of exactly T, in subscription order.
  template <class T>
  void Publish(const T& message) {
    const auto found = _subjects.find(std::type_index(typeid(T)));
    if (found == _subjects.end()) return;
    static_cast<Subject<T>*>(found->second.get())->OnNext(message);
  }

  // The stream of every message of exactly T published from now on.
  template <class T>
  Observable<T> Receive() {
    std::shared_ptr<void>& subject = _subjects[std::type_index(typeid(T))];
    if (!subject) subject = std::make_shared<Subject<T>>();
    return static_cast<Subject<T>*>(subject.get())->AsObservable();
  }

 private:
  // One Subject<T> per message type, erased so that one map holds them all.
  std::unordered_map<std::type_index, std::shared_ptr<void>> _subjects;
};

}  // namespace engine::rx
