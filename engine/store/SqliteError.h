#pragma once

#include <string>
#include <utility>

#include "engine/store/StoreError.h"

namespace engine::store {

// A failed SQLite call with its result code, so opening can tell a damaged file from an unusable place.
class SqliteError : public StoreError {
 public:
  SqliteError(int code, const std::string& message, std::string cause = {})
      : StoreError(message), _code(code), _cause(cause.empty() ? message : std::move(cause)) {}

  // The extended SQLite result code of the failed call.
  int Code() const { return _code; }
  // What went wrong, without the file and the statement: "database is locked".
  const std::string& Cause() const { return _cause; }

 private:
  int _code;
  std::string _cause;
};

}  // namespace engine::store
