#pragma once

#include <functional>
#include <optional>

namespace engine::services {

// The in-app review service: ask for a review flow, then launch it. Both finish asynchronously,
// on the main thread.
class Review {
 public:
  // What a successful request hands to the launch.
  struct FlowInfo {
    int id = 0;
  };
  using RequestFinished = std::function<void(std::optional<FlowInfo>)>;
  using LaunchFinished = std::function<void()>;

  virtual ~Review() = default;

  // Requests a review flow; onFinished receives the flow, or nothing when the request failed.
  virtual void RequestReviewFlow(RequestFinished onFinished) = 0;
  // Launches a requested flow; onFinished runs when it is over.
  virtual void LaunchReviewFlow(const FlowInfo& flow, LaunchFinished onFinished) = 0;
};

}  // namespace engine::services
