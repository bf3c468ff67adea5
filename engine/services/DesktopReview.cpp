/*
 * Answers both review steps synchronously: a callback, if given, runs before the call returns.
 */
#include "engine/services/DesktopReview.h"

namespace engine::services {

void DesktopReview::RequestReviewFlow(RequestFinished onFinished) {
  if (onFinished) onFinished(FlowInfo{_nextFlowId++});
}

void DesktopReview::LaunchReviewFlow(const FlowInfo&, LaunchFinished onFinished) {
  // Set first, so the callback already finds the prompt due.
  _promptDue = true;
  if (onFinished) onFinished();
}

}  // namespace engine::services
