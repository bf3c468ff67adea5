#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Common {

// The base of small binders that watch one component of the scene.
template <class T>
class DataBinderBase : public ReactiveBehaviourBase {
  static_assert(std::is_base_of_v<engine::Component, T>, "a binder watches a scene component");

 public:
  // Set by the scene author.
  engine::Required<T> dataContext{this, "dataContext"};

  T* DataContext() const { return dataContext.Get(); }
};

}  // namespace Brindle::Common
