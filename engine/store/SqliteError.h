#pragma once

#include <string>

#include "engine/store/StoreError.h"

namespace engine::store {

// A failed SQLite call with its result code, so opening can tell a damaged file from an unusable place.
class SqliteError : public StoreError {
 public:
  SqliteError(int code, const std::string& message) : StoreError(message), _code(code) {}

  // The extended SQLite result code of the failed call.
  int Code() const { return _code; }

 private:
  int _code;
};

}  // namespace engine::store
