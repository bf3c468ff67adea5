/*
 * Decodes UTF-8 in one left-to-right pass: the lead byte sets the sequence length and the smallest
 * value that length may carry, continuation bytes add six bits each, and a failed check costs one
 * replacement and one byte.
 */
#include "engine/ui/Utf8.h"

#include <cstddef>

namespace engine::ui {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  codePoints.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1;
      codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codePoint = lead & 0x1F;
      // C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, which passes; C0 80 gives 0 and fails.
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codePoint = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codePoint = lead & 0x07;
      smallest = 0x10000;
    }
    // Length stays 0 for a stray continuation byte; a sequence cut short by the end fails here,
    // before the loop could read past it.
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      valid = IsContinuation(byte);
      codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    valid = valid && codePoint >= smallest && codePoint <= 0x10FFFF &&
            !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    if (valid) {
      codePoints.push_back(codePoint);
      i += length;
    } else {
      codePoints.push_back(Replacement);
      // Stepping one byte keeps what follows a broken lead: E2 41 gives U+FFFD, then 'A'.
      ++i;
    }
  }
  return codePoints;
}

}  // namespace engine::ui
