/*
 * Packs each call's arguments into an event of its own type and passes it to Record, the one path
 * they all share. Arguments are checked first, so a call that throws std::invalid_argument records
 * nothing. Strings and lists are taken by value and moved into the event.
 */
#include "engine/services/Analytics.h"

#include <stdexcept>
#include <utility>

namespace engine::services {

void Analytics::Initialize() {
  Record(InitEvent{});
}

void Analytics::SetCustomDimension(int index, std::string value) {
  if (index != 1 && index != 2) throw std::invalid_argument("custom dimension index must be 1 or 2");
  Record(DimensionEvent{index, std::move(value)});
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::vector<std::string> progression,
                                    std::optional<int> score) {
  // One or two names pass; an empty list or three names throws.
  if (progression.empty() || progression.size() > 2) {
    throw std::invalid_argument("a progression event needs one or two names");
  }
  Record(ProgressionEvent{status, std::move(progression), score});
}

void Analytics::AddResourceEvent(ResourceFlow flow, std::string currency, int amount, std::string itemType,
                                 std::string itemId) {
  Record(ResourceEvent{flow, std::move(currency), amount, std::move(itemType), std::move(itemId)});
}

void Analytics::AddAdEvent(AdAction action, AdType adType, std::string network, std::string placement) {
  Record(AdEvent{action, adType, std::move(network), std::move(placement)});
}

}  // namespace engine::services
