#pragma once

#include <string_view>
#include <vector>

namespace engine::ui {

// The code points of UTF-8 text; each malformed byte becomes U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::ui
