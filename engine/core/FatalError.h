#pragma once

namespace engine {

// Marks an error the run cannot go on from, such as a save that cannot be written. The catch points that
// keep one failing component, routine, tween or UI handler from stopping the others let it through, so
// the frame ends where it was raised and nothing later in it acts on state that was not kept.
class FatalError {
 public:
  virtual ~FatalError() = default;
};

}  // namespace engine
