/*
 * Makes the UI objects the screen builders are assembled from. Most widgets pass through Node,
 * which creates a child and places it at a fixed size, or through Group, which stretches the child
 * over its parent; Sprite and Label add a graphic to a Node, and the composite widgets stack
 * those. Later children are drawn over earlier ones, so creation order is layering order. Sprites
 * and labels ignore presses, which leaves them to the backdrops and the buttons' own hit areas.
 * Some child names, such as "Face" and "Label", are looked up by the builders and must be kept.
 */
#include "game/Scene/ScreensWidgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Ambient/BeatBehaviour.h"
#include "game/Behaviours/Ambient/PulseRoundTripBehaviour.h"
#include "game/Scene/ScreensPalette.h"
#include "game/UI/FollowGraphicBehaviour.h"
#include "game/UI/RotateBehaviour.h"

namespace Brindle::Scene {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

constexpr float LipDepth = 14;
// The outline grows with the text: a font size of 100 gets an outline of 8, a size of 50 gets 4.
constexpr float OutlineShare = 0.08f;
constexpr int RayCount = 6;
constexpr float RaySpeed = 18;
constexpr float StarInnerShare = 0.8f;
constexpr float ShineWidth = 60;
constexpr engine::Color ShineColor{1, 1, 1, 0.35f};
constexpr float ShineSlantDegrees = -20;
constexpr float ShineRestSeconds = 1.6f;
constexpr float ShineSweepSeconds = 0.45f;
// About one beat a second, swelling by a fifth at its peak.
constexpr float BadgeBeatFrequency = 1;
constexpr float BadgeBeatAmplitude = 0.2f;

// Both anchors are set to the same point, so the size delta is the widget's actual size and does
// not change with the parent's. The object must already have a RectTransform.
void Place(GameObject& object, const Placement& placement) {
  auto& rect = *object.GetComponent<ui::RectTransform>();
  rect.SetAnchors(placement.anchor, placement.anchor);
  rect.SetSizeDelta(placement.size);
  rect.SetAnchoredPosition(placement.position);
}

// With the anchors on opposite corners and both offsets zero, the rectangle matches its parent and
// follows its later size changes.
void Stretch(GameObject& object) {
  auto& rect = *object.GetComponent<ui::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// Shared by Label and LabelTemplate, so that text placed directly and text made from a template
// look the same.
void StyleLabel(ui::Text& text, const std::string& content, float fontSize, engine::Color color) {
  text.SetText(content);
  text.SetFontSize(fontSize);
  text.SetFontStyle(ui::FontStyle::Bold);
  text.SetColor(color);
  text.SetOutlineColor(ScreensPalette::Outline);
  text.SetOutlineWidth(fontSize * OutlineShare);
  // Otherwise a caption lying over a button could take the press meant for the hit area beneath
  // it.
  text.SetRaycastTarget(false);
}

}  // namespace

GameObject& ScreensWidgets::Screen(const std::string& name, int sortOrder) {
  GameObject& root = ui::CreateUiObject(_scene, name);
  root.AddComponent<ui::Canvas>().SetSortOrder(sortOrder);
  return root;
}

GameObject& ScreensWidgets::Group(GameObject& parent, const std::string& name) {
  GameObject& group = ui::CreateUiObject(_scene, name, &parent.GetTransform());
  Stretch(group);
  return group;
}

GameObject& ScreensWidgets::Node(GameObject& parent, const std::string& name, const Placement& placement) {
  GameObject& node = ui::CreateUiObject(_scene, name, &parent.GetTransform());
  Place(node, placement);
  return node;
}

ui::Image& ScreensWidgets::Sprite(GameObject& parent, const std::string& name, const Placement& placement,
                                  ui::SpriteKind kind, engine::Color color) {
  auto& image = Node(parent, name, placement).AddComponent<ui::Image>();
  image.SetSprite(kind);
  image.SetColor(color);
  // Sprites are decoration by default; a caller wanting one to take presses has to switch this
  // back on.
  image.SetRaycastTarget(false);
  return image;
}

ui::Image& ScreensWidgets::Backdrop(GameObject& parent, engine::Color color) {
  // Unlike Sprite, the raycast target is not switched off here, and that is what makes a backdrop
  // stop presses.
  auto& image = Group(parent, "Backdrop").AddComponent<ui::Image>();
  image.SetColor(color);
  return image;
}

ui::Text& ScreensWidgets::Label(GameObject& parent, const std::string& name, const Placement& placement,
                                const std::string& text, float fontSize, engine::Color color) {
  auto& label = Node(parent, name, placement).AddComponent<ui::Text>();
  StyleLabel(label, text, fontSize, color);
  return label;
}

ui::Button& ScreensWidgets::Button(GameObject& parent, const std::string& name, const Placement& placement,
                                   engine::Color face, engine::Color lip, const std::string& label,
                                   float fontSize) {
  GameObject& object = Node(parent, name, placement);
  // The button's own image only catches presses; the lip and face draw it.
  auto& hitArea = object.AddComponent<ui::Image>();
  // Fully transparent, yet still a raycast target, and it covers the whole placement, so a press
  // on the lip counts as well.
  hitArea.SetColor({1, 1, 1, 0});
  const Vector2 size = placement.size;
  // The lip and the face are both LipDepth shorter than the button and are shifted half of it down
  // and up. At a height of 210 each is 196 tall: the lip spans -105 to 91 and the face -91 to 105,
  // so 14 of the lip shows below the face.
  Sprite(object, "Lip", {{0.5f, 0.5f}, {0, -LipDepth / 2}, {size.x, size.y - LipDepth}},
         ui::SpriteKind::RoundedRectangle, lip);
  auto& faceImage = Sprite(object, "Face", {{0.5f, 0.5f}, {0, LipDepth / 2}, {size.x, size.y - LipDepth}},
                           ui::SpriteKind::RoundedRectangle, face);
  // A child of the face, so it moves with it; the 40 taken off the width leaves a margin of 20 on
  // each side.
  Label(faceImage.GetGameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - LipDepth}}, label,
        fontSize);
  auto& button = object.AddComponent<ui::Button>();
  // Press feedback goes to the face, since the button's own image is invisible and would show
  // none.
  button.SetTargetGraphic(&faceImage);
  return button;
}

ui::Button& ScreensWidgets::TextButton(GameObject& parent, const std::string& name,
                                       const Placement& placement, const std::string& label, float fontSize) {
  GameObject& object = Node(parent, name, placement);
  auto& hitArea = object.AddComponent<ui::Image>();
  hitArea.SetColor({1, 1, 1, 0});
  auto& text =
      Label(object, "Label", {{0.5f, 0.5f}, {0, 0}, placement.size}, label, fontSize, ScreensPalette::Faded);
  auto& button = object.AddComponent<ui::Button>();
  // There is no face here, so the text itself is the graphic that reacts to presses.
  button.SetTargetGraphic(&text);
  return button;
}

GameObject& ScreensWidgets::Shine(GameObject& face, engine::Vector2 faceSize) {
  GameObject& mask = Group(face, "Shine Mask");
  // The mask is stretched over the face and clips the streak, which starts and ends its sweep
  // outside it.
  mask.AddComponent<ui::RectMask>();
  // Half as tall again as the face, so that the slanted streak's ends stay out of sight above and
  // below.
  auto& streak = Sprite(mask, "Shine Streak", {{0.5f, 0.5f}, {0, 0}, {ShineWidth, faceSize.y * 1.5f}},
                        ui::SpriteKind::RoundedRectangle, ShineColor);
  GameObject& object = streak.GetGameObject();
  object.GetTransform().SetLocalEulerAngles({0, 0, ShineSlantDegrees});
  // From beyond the left edge to beyond the right, then back out of sight at once.
  auto& sweep = object.AddComponent<Behaviours::PulseRoundTripBehaviour>();
  // Half the face plus half the streak would do for an upright bar; the extra half height allows
  // for the slant. A 640 by 196 face gives (640 + 60) / 2 + 98 = 448, well past the face's edge at
  // 320.
  const float reach = (faceSize.x + ShineWidth) / 2 + faceSize.y / 2;
  sweep.min = {-reach, 0, 0};
  sweep.max = {reach, 0, 0};
  sweep.minDuration = ShineRestSeconds;
  sweep.positiveEdgeTransientDuration = ShineSweepSeconds;
  return object;
}

GameObject& ScreensWidgets::Badge(GameObject& widget) {
  // Anchored to the upper right corner and centred 18 inside it. With a radius of 35, the dot
  // sticks out 17 beyond the widget's top and right edges.
  auto& dot =
      Sprite(widget, "Badge", {{1, 1}, {-18, -18}, {70, 70}}, ui::SpriteKind::Circle, ScreensPalette::Red);
  Label(dot.GetGameObject(), "Mark", {{0.5f, 0.5f}, {0, 2}, {70, 70}}, "!", 50);
  auto& beat = dot.GetGameObject().AddComponent<Behaviours::BeatBehaviour>();
  beat.frequency = BadgeBeatFrequency;
  beat.amplitude = BadgeBeatAmplitude;
  return dot.GetGameObject();
}

// Works in reverse: the track is the gold share and a grey cover, used as the slider's fill, hides
// the rest. Callers therefore set the value to what is missing, out of 100. Progress of 30 means a
// value of 70, where the cover takes the right 70% and leaves 30% gold on the left.
ui::Slider& ScreensWidgets::Gauge(GameObject& parent, const std::string& name, const Placement& placement) {
  auto& track = Sprite(parent, name, placement, ui::SpriteKind::RoundedRectangle, ScreensPalette::Gold);
  // Clips the cover to the track's rectangle.
  track.GetGameObject().AddComponent<ui::RectMask>();
  GameObject& missing = Group(track.GetGameObject(), "Missing");
  missing.AddComponent<ui::Image>().SetColor(ScreensPalette::SlotGrey);
  missing.GetComponent<ui::Image>()->SetRaycastTarget(false);
  auto& slider = track.GetGameObject().AddComponent<ui::Slider>();
  slider.SetMaxValue(100);
  // The cover has to grow from the right end for the gold to be revealed from the left.
  slider.SetDirection(ui::SliderDirection::RightToLeft);
  // Display only: the player cannot drag it, and the value is changed from code.
  slider.SetInteractable(false);
  slider.SetFillRect(missing.GetComponent<ui::RectTransform>());
  return slider;
}

GameObject& ScreensWidgets::Coin(GameObject& parent, const std::string& name, const Placement& placement) {
  auto& rim = Sprite(parent, name, placement, ui::SpriteKind::Circle, ScreensPalette::GoldDeep);
  // As large as the rim, so how much of the rim shows depends on the Coin sprite's shape, not on a
  // difference in size.
  Sprite(rim.GetGameObject(), "Face", {{0.5f, 0.5f}, {0, 0}, placement.size}, ui::SpriteKind::Coin,
         ScreensPalette::Gold);
  return rim.GetGameObject();
}

ui::Image& ScreensWidgets::Sunburst(GameObject& parent, const std::string& name, const Placement& placement) {
  const Vector2 size = placement.size;
  auto& glow = Sprite(parent, name, placement, ui::SpriteKind::Circle, {1, 0.93f, 0.55f, 0.22f});
  // The rays hang on a node of their own, so the turning does not rotate the glow image that is
  // returned.
  GameObject& rays = Node(glow.GetGameObject(), "Rays", {{0.5f, 0.5f}, {0, 0}, size});
  rays.AddComponent<UI::RotateBehaviour>().speed = RaySpeed;
  // Each ray is a bar through the centre and so makes two opposite arms. Half a turn is enough to
  // spread them: six bars at 0, 30, 60 up to 150 degrees give twelve evenly spaced arms.
  for (int index = 0; index < RayCount; ++index) {
    auto& ray = Sprite(rays, "Ray", {{0.5f, 0.5f}, {0, 0}, {size.x * 1.7f, size.y * 0.11f}},
                       ui::SpriteKind::RoundedRectangle, ScreensPalette::Rays);
    ray.GetTransform().SetLocalEulerAngles({0, 0, 180.0f * static_cast<float>(index) / RayCount});
    // Fading the glow would not reach its children by itself, so each ray follows the glow as its
    // source.
    ray.GetGameObject().AddComponent<UI::FollowGraphicBehaviour>().source = &glow;
  }
  return glow;
}

ui::Image& ScreensWidgets::RimmedStar(GameObject& parent, const std::string& name,
                                      const Placement& placement) {
  auto& rim = Sprite(parent, name, placement, ui::SpriteKind::Star, ScreensPalette::White);
  // At a size of 100 the gold star is 80 wide and sits 3 lower than the rim's centre.
  auto& inside = Sprite(rim.GetGameObject(), "Gold",
                        {{0.5f, 0.5f}, {0, -placement.size.y * 0.03f}, placement.size * StarInnerShare},
                        ui::SpriteKind::Star, ScreensPalette::Gold);
  inside.GetGameObject().AddComponent<UI::FollowGraphicBehaviour>().source = &rim;
  return rim;
}

engine::Template ScreensWidgets::SpriteTemplate(const std::string& name, Vector2 size, ui::SpriteKind kind,
                                                engine::Color color) {
  // The values are captured by copy because the function can run after this call has returned. It
  // adds the RectTransform itself and sets only the size; the position is left to whoever uses the
  // template.
  return {name, [size, kind, color](GameObject& root) {
            root.AddComponent<ui::RectTransform>().SetSizeDelta(size);
            auto& image = root.AddComponent<ui::Image>();
            image.SetSprite(kind);
            image.SetColor(color);
            image.SetRaycastTarget(false);
          }};
}

engine::Template ScreensWidgets::LabelTemplate(const std::string& name, Vector2 size, const std::string& text,
                                               float fontSize, engine::Color color) {
  // The text is copied into the function too, as a captured reference could outlive the caller's
  // string.
  return {name, [size, text, fontSize, color](GameObject& root) {
            root.AddComponent<ui::RectTransform>().SetSizeDelta(size);
            StyleLabel(root.AddComponent<ui::Text>(), text, fontSize, color);
          }};
}

}  // namespace Brindle::Scene
