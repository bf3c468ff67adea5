#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace Brindle::MessageArgs {

// A praise text for the always-visible overlay to pop up, published on the message broker.
class ShowPraiseMessageArgs {
 public:
  ShowPraiseMessageArgs(engine::Vector2 screenSpacePosition, float fontSize, engine::Color textColor,
                        std::string text)
      : _screenSpacePosition(screenSpacePosition),
        _fontSize(fontSize),
        _textColor(textColor),
        _text(std::move(text)) {}

  // Pixels relative to the screen centre.
  engine::Vector2 ScreenSpacePosition() const { return _screenSpacePosition; }
  float FontSize() const { return _fontSize; }
  engine::Color TextColor() const { return _textColor; }
  const std::string& Text() const { return _text; }

 private:
  engine::Vector2 _screenSpacePosition;
  float _fontSize;
  engine::Color _textColor;
  std::string _text;
};

}  // namespace Brindle::MessageArgs
