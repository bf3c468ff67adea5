#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

// Procedural textures for the low-poly art; every one is deterministic for its arguments.
namespace engine::render::textures {

// Alternating bands of two colours, `count` of each, across x (vertical bands) or across y.
std::shared_ptr<Texture> Stripes(int size, int count, const Color& first, const Color& second,
                                 bool vertical = true);
// A board of cells x cells squares, starting with `first` at the bottom left.
std::shared_ptr<Texture> Checker(int size, int cells, const Color& first, const Color& second);
// An EAN-style barcode of the digits: black bars on white with guard bars at the ends and middle.
// Throws std::invalid_argument on anything but digits, or on an empty string.
std::shared_ptr<Texture> Barcode(std::string_view digits, int height = 32);
// Wavy growth rings of two wood tones.
std::shared_ptr<Texture> Wood(int size, const Color& light, const Color& dark, int rings = 6);
// Square tiles of `tiles` x `tiles` separated by grout lines `groutPixels` wide.
std::shared_ptr<Texture> Tiles(int size, int tiles, const Color& tile, const Color& grout,
                               int groutPixels = 2);

}  // namespace engine::render::textures
