#pragma once

#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Common/ViewModelBase.h"

namespace Brindle::Common {

// The base of the screens: a view over the view model the scene author sets.
template <class TDataContext>
class ViewBase : public ReactiveBehaviourBase {
  static_assert(std::is_base_of_v<ViewModelBase, TDataContext>, "a view binds to a view model");

 public:
  // Set by the scene author.
  engine::Required<TDataContext> dataContext{this, "dataContext"};

  TDataContext* DataContext() const { return dataContext.Get(); }
};

}  // namespace Brindle::Common
