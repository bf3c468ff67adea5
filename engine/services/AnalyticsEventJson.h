#pragma once

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsEvent.h"

namespace engine::services {

// Adds the event's "type" and its own fields, in the outbox's field order, to line.
void AppendEventFields(nlohmann::ordered_json& line, const AnalyticsEvent& event);

}  // namespace engine::services
