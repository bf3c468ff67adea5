/*
 * Builds the one shared broker on the first Default call.
 */
#include "engine/rx/MessageBroker.h"

namespace engine::rx {

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  return broker;
}

}  // namespace engine::rx
