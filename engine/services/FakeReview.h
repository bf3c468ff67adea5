#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/services/Review.h"

namespace engine::services {

// The review service for tests: each operation waits until the test finishes it.
class FakeReview : public Review {
 public:
  void RequestReviewFlow(RequestFinished onFinished) override {
    ++_requestCount;
    _pendingRequest = std::move(onFinished);
  }
  void LaunchReviewFlow(const FlowInfo&, LaunchFinished onFinished) override {
    ++_launchCount;
    _pendingLaunch = std::move(onFinished);
  }

  // Finishes the waiting request, successfully or with an error.
  void FinishRequest(bool succeeded) {
    RequestFinished finish = std::exchange(_pendingRequest, {});
    if (!finish) throw std::logic_error("no review request is waiting");
    finish(succeeded ? std::optional<FlowInfo>(FlowInfo{1}) : std::nullopt);
  }
  // Finishes the waiting launch.
  void FinishLaunch() {
    LaunchFinished finish = std::exchange(_pendingLaunch, {});
    if (!finish) throw std::logic_error("no review launch is waiting");
    finish();
  }

  // How many requests and launches were made.
  int RequestCount() const { return _requestCount; }
  int LaunchCount() const { return _launchCount; }

 private:
  RequestFinished _pendingRequest;
  LaunchFinished _pendingLaunch;
  int _requestCount = 0;
  int _launchCount = 0;
};

}  // namespace engine::services
