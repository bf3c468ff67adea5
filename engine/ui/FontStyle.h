#pragma once

namespace engine::ui {

// The two faces of the UI font, DejaVu Sans and DejaVu Sans Bold.
enum class FontStyle { Regular, Bold };

}  // namespace engine::ui
