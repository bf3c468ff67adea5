#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsEvent.h"

namespace engine::services {

// The analytics service: the public operations check their arguments and hand one event to the
// backend, so every backend receives only well-formed events.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // Starts the session.
  void Initialize();
  // Sets custom dimension 1 or 2; any other index raises std::invalid_argument.
  void SetCustomDimension(int index, std::string value);
  // Logs progress under one or two names (general first); other counts raise std::invalid_argument.
  void AddProgressionEvent(ProgressionStatus status, std::vector<std::string> progression,
                           std::optional<int> score = std::nullopt);
  // Logs currency gained or spent.
  void AddResourceEvent(ResourceFlow flow, std::string currency, int amount, std::string itemType,
                        std::string itemId);
  // Logs an advertisement event; network names the mediation service, placement the ad unit.
  void AddAdEvent(AdAction action, AdType adType, std::string network, std::string placement);

 protected:
  // Delivers one checked event.
  virtual void Record(const AnalyticsEvent& event) = 0;
};

}  // namespace engine::services
