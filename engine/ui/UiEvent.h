#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

namespace engine::ui {

// A list of handlers for one UI event (a click, a value change). Handlers may add or remove
// handlers, or destroy the element, while the event runs: each run works on a copy of the list.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler and returns an id for RemoveListener.
  int AddListener(Handler handler) {
    _handlers.push_back({_nextId, std::move(handler)});
    return _nextId++;
  }
  // Removes the handler with this id; unknown ids are ignored.
  void RemoveListener(int id) {
    std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
  }
  // Removes every handler.
  void RemoveAllListeners() { _handlers.clear(); }
  // How many handlers are listening.
  std::size_t ListenerCount() const { return _handlers.size(); }

  // Calls every handler in the order added; one that throws is logged and the rest still run, unless it
  // throws a FatalError, which ends the event.
  void Invoke(Args... args) const {
    const std::vector<Entry> handlers = _handlers;
    for (const Entry& entry : handlers) {
      try {
        entry.handler(args...);
      } catch (const FatalError&) {
        throw;
      } catch (const std::exception& e) {
        Log::Error(std::string("UI event handler failed: ") + e.what());
      }
    }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };

  std::vector<Entry> _handlers;
  int _nextId = 1;
};

}  // namespace engine::ui
