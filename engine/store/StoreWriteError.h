#pragma once

#include <string>

#include "engine/core/FatalError.h"
#include "engine/store/StoreError.h"

namespace engine::store {

// A write that did not reach the save. Fatal: the game stops rather than show or build on progress that
// is not kept. The message names the store and the cause.
class StoreWriteError : public StoreError, public FatalError {
 public:
  using StoreError::StoreError;
};

}  // namespace engine::store
