#pragma once

#include <vector>

#include "engine/services/Analytics.h"

namespace engine::services {

// Analytics for tests: keeps every event in order.
class FakeAnalytics : public Analytics {
 public:
  // Every event logged so far.
  const std::vector<AnalyticsEvent>& Events() const { return _events; }
  // Forgets the events logged so far.
  void Clear() { _events.clear(); }

 protected:
  void Record(const AnalyticsEvent& event) override { _events.push_back(event); }

 private:
  std::vector<AnalyticsEvent> _events;
};

}  // namespace engine::services
