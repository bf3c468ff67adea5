/*
 * Turns one analytics event into named fields on a JSON line that the caller has already begun.
 * AppendEventFields visits the variant with FieldWriter, whose matching overload writes a "type"
 * tag and then the event's own values, with enums spelled out by the Name overloads. The JSON type
 * keeps insertion order, so the order of the assignments is the order in the output.
 */
#include "engine/services/AnalyticsEventJson.h"

namespace engine::services {

namespace {

// Without a default case, a compiler that checks switches can point out a new enumerator; a value
// outside the enum falls through to "unknown".
const char* Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "unknown";
}

const char* Name(ResourceFlow flow) {
  return flow == ResourceFlow::Source ? "source" : "sink";
}

const char* Name(AdAction action) {
  switch (action) {
    case AdAction::Clicked:
      return "clicked";
    case AdAction::Show:
      return "show";
    case AdAction::FailedShow:
      return "failed_show";
    case AdAction::RewardReceived:
      return "reward_received";
  }
  return "unknown";
}

const char* Name(AdType type) {
  switch (type) {
    case AdType::Banner:
      return "banner";
    case AdType::Interstitial:
      return "interstitial";
    case AdType::RewardedVideo:
      return "rewarded_video";
  }
  return "unknown";
}

// Needs one overload for each alternative of AnalyticsEvent, or std::visit does not compile.
struct FieldWriter {
  nlohmann::ordered_json& line;

  void operator()(const InitEvent&) const { line["type"] = "init"; }
  void operator()(const DimensionEvent& event) const {
    line["type"] = "dimension";
    line["index"] = event.index;
    line["value"] = event.value;
  }
  void operator()(const ProgressionEvent& event) const {
    line["type"] = "progression";
    line["status"] = Name(event.status);
    line["progression"] = event.progression;
    // Tests presence, not value: a score of 0 is written, while an absent one leaves the key out
    // altogether.
    if (event.score) line["score"] = *event.score;
  }
  void operator()(const ResourceEvent& event) const {
    line["type"] = "resource";
    line["flow"] = Name(event.flow);
    line["currency"] = event.currency;
    line["amount"] = event.amount;
    line["itemType"] = event.itemType;
    line["itemId"] = event.itemId;
  }
  void operator()(const AdEvent& event) const {
    line["type"] = "ad";
    line["action"] = Name(event.action);
    line["adType"] = Name(event.adType);
    line["network"] = event.network;
    line["placement"] = event.placement;
  }
};

}  // namespace

void AppendEventFields(nlohmann::ordered_json& line, const AnalyticsEvent& event) {
  std::visit(FieldWriter{line}, event);
}

}  // namespace engine::services
