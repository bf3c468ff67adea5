#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Brindle::MiniGames::Wiping {

// The grime on the surface as data: a grid of cells that are dirty or wiped clean, addressed by
// texture coordinates (0..1 across and along the surface, v = 0 at the texture's first row). The game
// plays on it headless; the renderer only shows a copy of it.
class WipingMask {
 public:
  WipingMask(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Makes every cell dirty again.
  void Reset();
  // Wipes the cells whose centres lie within radius (a share of the width) of uv; returns how many
  // were dirty.
  int ClearCircle(engine::Vector2 uv, float radius);
  // Wipes along the segment from a to b, as a finger dragged between two frames does.
  int ClearStroke(engine::Vector2 a, engine::Vector2 b, float radius);
  bool IsDirty(int x, int y) const { return _dirty[Index(x, y)] != 0; }
  // Share of the cells wiped clean, 0..1.
  float CleanShare() const;
  // Writes the grime into the texture: its colour where dirty, fully transparent where clean.
  void WriteTo(engine::render::Texture& texture, const engine::Color& grime) const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
  }

  int _width;
  int _height;
  std::vector<std::uint8_t> _dirty;
  int _dirtyCount = 0;
};

}  // namespace Brindle::MiniGames::Wiping
