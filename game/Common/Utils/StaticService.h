#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Brindle::Common::Utils {

// The platform service of type T that the game's static helpers (AnalyticsUtil, NotificationUtil,
// HapticUtil) talk to. The application binds each service at start; a binding lasts as long as
// its handle and then restores the one before it, so no helper outlives the service it uses.
template <class T>
class StaticService {
 public:
  // Keeps service bound while it lives.
  class [[nodiscard]] Binding {
   public:
    explicit Binding(T& service) : _service(&service), _previous(_current) { _current = &service; }
    ~Binding() {
      if (_current == _service) _current = _previous;
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    T* _service;
    T* _previous;
  };

  // Binds service until the returned handle goes.
  static Binding Bind(T& service) { return Binding(service); }
  // The bound service; std::logic_error when none is.
  static T& Get() {
    if (!_current) throw std::logic_error(std::string("no platform service bound for ") + typeid(T).name());
    return *_current;
  }

 private:
  static inline T* _current = nullptr;
};

}  // namespace Brindle::Common::Utils
