#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteShape.h"
#include "engine/ui/Text.h"

namespace Brindle::Scene {

// Where a fixed-size widget sits: its centre at an offset from an anchor point of its parent.
struct Placement {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 position{0, 0};
  engine::Vector2 size{100, 100};
};

// The building blocks of the screens, made as an author would lay them out.
class ScreensWidgets {
 public:
  // Widgets made in this scene.
  explicit ScreensWidgets(engine::Scene& scene) : _scene(scene) {}

  // A screen's root: a canvas drawn above the lower sort orders.
  engine::GameObject& Screen(const std::string& name, int sortOrder);
  // An empty rectangle stretched over its parent.
  engine::GameObject& Group(engine::GameObject& parent, const std::string& name);
  // An empty fixed-size rectangle.
  engine::GameObject& Node(engine::GameObject& parent, const std::string& name, const Placement& placement);
  // A sprite filling a fixed-size rectangle; it lets presses through unless told otherwise.
  engine::ui::Image& Sprite(engine::GameObject& parent, const std::string& name, const Placement& placement,
                            engine::ui::SpriteKind kind, engine::Color color);
  // A translucent rectangle over the whole parent that catches presses.
  engine::ui::Image& Backdrop(engine::GameObject& parent, engine::Color color);
  // Bold outlined text in a fixed-size rectangle.
  engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const Placement& placement,
                          const std::string& text, float fontSize, engine::Color color = {1, 1, 1, 1});
  // A rounded button with a darker lip under its face and a label; the object carries the name the
  // bot presses.
  engine::ui::Button& Button(engine::GameObject& parent, const std::string& name, const Placement& placement,
                             engine::Color face, engine::Color lip, const std::string& label, float fontSize);
  // A button that is only its label.
  engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name,
                                 const Placement& placement, const std::string& label, float fontSize);
  // A streak of light that sweeps across a rewarded-ad button's face now and then, clipped to the face.
  engine::GameObject& Shine(engine::GameObject& face, engine::Vector2 faceSize);
  // A red dot with "!" in the upper right corner of a widget, beating like a heart.
  engine::GameObject& Badge(engine::GameObject& widget);
  // A track that shows a share from the left: the slider's fill covers what is still missing.
  engine::ui::Slider& Gauge(engine::GameObject& parent, const std::string& name, const Placement& placement);
  // A coin: a gold disc with a darker rim.
  engine::GameObject& Coin(engine::GameObject& parent, const std::string& name, const Placement& placement);

  // Light rays turning slowly around a soft glow; the rays show and fade with the glow, which is returned.
  engine::ui::Image& Sunburst(engine::GameObject& parent, const std::string& name,
                              const Placement& placement);
  // A star with a white rim, the rim being the returned image: the gold inside fades with it.
  engine::ui::Image& RimmedStar(engine::GameObject& parent, const std::string& name,
                                const Placement& placement);

  // A template of one fixed-size sprite (the customer row's figures).
  static engine::Template SpriteTemplate(const std::string& name, engine::Vector2 size,
                                         engine::ui::SpriteKind kind, engine::Color color);
  // A template of one bold outlined label.
  static engine::Template LabelTemplate(const std::string& name, engine::Vector2 size,
                                        const std::string& text, float fontSize, engine::Color color);

 private:
  engine::Scene& _scene;
};

}  // namespace Brindle::Scene
