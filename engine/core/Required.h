#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/RequiredField.h"

namespace engine {

// A reference the scene author must set: it reads and assigns as a Ref<T>, and a scene build that
// leaves it empty stops with a line naming the object, the component and this field. Declare it
// with its owner and its own name: `Required<AudioManager> audioManager{this, "audioManager"};`.
template <class T>
class Required : public Ref<T>, public RequiredField {
 public:
  Required(Component* owner, std::string_view name)
      : RequiredField(owner, name, [](const RequiredField& field) {
          return static_cast<const Required&>(field).Get() != nullptr;
        }) {}

  Required& operator=(const Ref<T>& target) {
    Ref<T>::operator=(target);
    return *this;
  }
  const Ref<T>& AsRef() const { return *this; }
};

}  // namespace engine
