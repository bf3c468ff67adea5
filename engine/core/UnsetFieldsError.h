#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A scene was built with required fields left unset; the message names each one in one line.
class UnsetFieldsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
