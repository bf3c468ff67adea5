#pragma once

namespace engine::rx {

// The empty payload of streams whose values carry no data, such as a plain command's executions.
struct Unit {
  // Every Unit equals every other, so a stream of Units is never distinct-filtered away by mistake.
  friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine::rx
