/*
 * Limits an image's fill share before storing it: 1.5 is kept as 1, -0.2 as 0.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  _fill.amount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine::ui
