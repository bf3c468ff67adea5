#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/FatalError.h"

namespace engine {

// A scene was built with required fields left unset; the message names each one in one line. The run
// cannot go on from it, so the catch points that keep one failing component from stopping the others
// let it through.
class UnsetFieldsError : public std::runtime_error, public FatalError {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
