#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

// How a surface looks: a colour multiplied by an optional texture, whose coordinates are scaled
// and then offset (the main texture's tiling and offset). Renderers share materials through
// shared_ptr; copying a material makes an independent one.
class Material {
 public:
  static constexpr float OpaqueAlpha = 0.999f;

  explicit Material(std::string name = "Material", const Color& color = {1, 1, 1, 1})
      : _name(std::move(name)), _color(color) {}

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Color GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // Sets the main texture; none draws the plain colour.
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  Vector2 GetTextureOffset() const { return _textureOffset; }
  void SetTextureOffset(const Vector2& offset) { _textureOffset = offset; }
  Vector2 GetTextureScale() const { return _textureScale; }
  void SetTextureScale(const Vector2& scale) { _textureScale = scale; }
  // True when drawn blended: a colour alpha below one, or marked so for a texture's alpha.
  bool IsTransparent() const { return _blendsTextureAlpha || _color.a < OpaqueAlpha; }
  // Blends by the texture's alpha even at full colour alpha (cut-out shapes such as glyphs).
  void SetBlendsTextureAlpha(bool blends) { _blendsTextureAlpha = blends; }

 private:
  std::string _name;
  Color _color;
  std::shared_ptr<Texture> _texture;
  Vector2 _textureOffset{0, 0};
  Vector2 _textureScale{1, 1};
  bool _blendsTextureAlpha = false;
};

}  // namespace engine::render
