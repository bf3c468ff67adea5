/*
 * Builds the settings panel as a backdrop, a card and three switch rows, and ties them to a view
 * placed on the caller's screen object. Row makes each caption and switch, wires the press to a
 * handler of the view and returns the parts that display the state. The vibration row then gets an
 * extra knob, found through the object name Row gave its button. The panel is deactivated once
 * everything is in place.
 */
#include "game/Scene/ScreensSettingsBuilder.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Behaviours/VibrationMute.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Views::SettingsView;
using Palette = ScreensPalette;

using ScreenAnchors::Middle;
// The positions below are offsets from the card's centre, so content has to stay within 430
// sideways and 560 up or down.
constexpr Vector2 CardSize{860, 1120};
// Opaque, so the title underneath does not show through the switches.
constexpr engine::Color CardColor{0.16f, 0.15f, 0.30f, 1};
constexpr float TitleY = 430;
constexpr float FirstRowY = 230;
// Rows are 130 tall at most, so this step leaves a gap of 60 between switches.
constexpr float RowStep = 190;
constexpr float LabelX = -170;
constexpr Vector2 LabelSize{420, 110};
constexpr float SwitchX = 230;
constexpr Vector2 SwitchSize{260, 130};
constexpr float CloseY = -410;
constexpr Vector2 CloseSize{420, 140};

// A row of the card: what it switches on the left, the switch on the right.
SettingsView::Switch Row(ScreensWidgets& widgets, GameObject& card, SettingsView& view, int index,
                         const std::string& name, const std::string& caption,
                         void (SettingsView::*handler)()) {
  // Rows count down from the top: index 0 lies at 230, 1 at 40 and 2 at -150. A fourth would be
  // centred at -340 and run into the close button, whose top edge is there.
  const float y = FirstRowY - RowStep * static_cast<float>(index);
  widgets.Label(card, name + " Caption", {Middle, {LabelX, y}, LabelSize}, caption, 64);
  // The object is called name + "Switch" without a space; Build looks up "VibrationSwitch" by that
  // name.
  auto& button = widgets.Button(card, name + "Switch", {Middle, {SwitchX, y}, SwitchSize}, Palette::Green,
                                Palette::SlotGrey, "ON", 60);
  Wire(button, view, handler);
  GameObject& face = *button.GetGameObject().FindChild("Face");
  // The face image and its text, in the order Switch declares them, let the view restyle the
  // button without searching for its parts.
  return {face.GetComponent<engine::ui::Image>(), face.FindChild("Label")->GetComponent<engine::ui::Text>()};
}

}  // namespace

SettingsView& ScreensSettingsBuilder::Build(ScreensWidgets& widgets, GameObject& screen, GameObject& content,
                                            const ScreenManagers& managers) {
  GameObject& panel = widgets.Group(content, "SettingsPanel");
  // The view is on the screen object rather than the panel, so hiding the panel does not
  // deactivate the view's own object.
  auto& view = screen.AddComponent<SettingsView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  view.panel = &panel;
  // Made before the card so that it lies behind it, and it catches presses that would otherwise
  // reach the title.
  widgets.Backdrop(panel, Palette::Dim);
  GameObject& card =
      widgets
          .Sprite(panel, "Settings Card", {Middle, {0, 0}, CardSize}, SpriteKind::RoundedRectangle, CardColor)
          .GetGameObject();
  widgets.Label(card, "Title", {Middle, {0, TitleY}, {760, 130}}, "SETTINGS", 90, Palette::Gold);

  view.soundSwitch = Row(widgets, card, view, 0, "Sound", "Sound", &SettingsView::OnSoundButtonPushed);
  view.vibrationSwitch =
      Row(widgets, card, view, 1, "Vibration", "Vibration", &SettingsView::OnVibrationButtonPushed);
  view.fullscreenSwitch =
      Row(widgets, card, view, 2, "Fullscreen", "Fullscreen", &SettingsView::OnFullscreenButtonPushed);
  GameObject& vibrationButton = *card.FindChild("VibrationSwitch");
  auto& vibrationMute = vibrationButton.AddComponent<Behaviours::VibrationMute>();
  // The mute's own mark of "off": a dark knob at the switch's left end.
  vibrationMute.circle = &widgets
                              .Sprite(*vibrationButton.FindChild("Face"), "Off Knob",
                                      {{0, 0.5f}, {34, 0}, {44, 44}}, SpriteKind::Circle, Palette::Ink)
                              .GetGameObject();
  // Starts hidden to agree with the "ON" caption and green face that Row gives the switch.
  vibrationMute.circle->SetActive(false);
  view.vibrationMute = &vibrationMute;

  auto& close = widgets.Button(card, "SettingsCloseButton", {Middle, {0, CloseY}, CloseSize}, Palette::Blue,
                               Palette::BlueShadow, "CLOSE", 64);
  Wire(close, view, &SettingsView::OnCloseButtonPushed);
  panel.SetActive(false);
  return view;
}

}  // namespace Brindle::Scene
