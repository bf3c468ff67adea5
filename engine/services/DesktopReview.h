#pragma once

#include "engine/services/Review.h"

namespace engine::services {

// The review service on the desktop: requests always succeed, and launching marks a prompt as due
// for the game to show in its own UI.
class DesktopReview : public Review {
 public:
  void RequestReviewFlow(RequestFinished onFinished) override;
  void LaunchReviewFlow(const FlowInfo& flow, LaunchFinished onFinished) override;

  // Whether a launched review prompt has not been shown yet.
  bool IsPromptDue() const { return _promptDue; }
  // Marks the due prompt as shown.
  void PromptShown() { _promptDue = false; }

 private:
  int _nextFlowId = 1;
  bool _promptDue = false;
};

}  // namespace engine::services
