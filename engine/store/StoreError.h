#pragma once

#include <stdexcept>

namespace engine::store {

// The store cannot be opened or a read or write did not happen; the message names the file and the cause.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::store
