#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::services {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
enum class AdType { Banner, Interstitial, RewardedVideo };

// The analytics session began.
struct InitEvent {
  bool operator==(const InitEvent&) const = default;
};

// A custom dimension (1 or 2) took a value.
struct DimensionEvent {
  int index = 1;
  std::string value;
  bool operator==(const DimensionEvent&) const = default;
};

// A step of progress started, completed or failed; the names run from general to specific.
struct ProgressionEvent {
  ProgressionStatus status = ProgressionStatus::Start;
  std::vector<std::string> progression;
  std::optional<int> score;
  bool operator==(const ProgressionEvent&) const = default;
};

// Currency gained (source) or spent (sink).
struct ResourceEvent {
  ResourceFlow flow = ResourceFlow::Source;
  std::string currency;
  int amount = 0;
  std::string itemType;
  std::string itemId;
  bool operator==(const ResourceEvent&) const = default;
};

// Something happened to an advertisement.
struct AdEvent {
  AdAction action = AdAction::Show;
  AdType adType = AdType::Banner;
  std::string network;
  std::string placement;
  bool operator==(const AdEvent&) const = default;
};

using AnalyticsEvent = std::variant<InitEvent, DimensionEvent, ProgressionEvent, ResourceEvent, AdEvent>;

}  // namespace engine::services
