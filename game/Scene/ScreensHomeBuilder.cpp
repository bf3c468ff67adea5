/*
 * Lays out the title screen: the day, the row of customers, the corner and side buttons, and the
 * start button with its plain and VIP variants. The view sits on the screen object while the
 * widgets go into a child group, and each widget the view has to change is stored in it as soon as
 * it is made. The customer row is filled from templates given to a behaviour, not from figures
 * placed here. The settings panel is built last, from the screen and its finished content.
 */
#include "game/Scene/ScreensHomeBuilder.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Behaviours/Ambient/ScaleUpDownBehaviour.h"
#include "game/Behaviours/Customers/HumanSilouhettesBehaviour.h"
#include "game/Scene/ScreenWiring.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/ScreensSettingsBuilder.h"
#include "game/UI/BlinkBehaviour.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
using Views::HomeView;

// The lowest of the screen orders next to 20, 30 and 40, so the other screens come over this one.
constexpr int SortOrder = 10;
using ScreenAnchors::Bottom;
using ScreenAnchors::Top;
// Used for both the served and the unserved figure, so swapping one for the other does not shift
// the row.
constexpr Vector2 FigureSize{96, 136};
// Drives the colour blink and the size pulse alike, so the two keep the same rhythm.
constexpr float FigureBlinkFrequency = 1.2f;
constexpr float FigurePulse = 0.12f;

// Starts from the plain person sprite and wraps its build step, so each copy made from the
// template also gets the blink and the pulse.
engine::Template ServedFigure() {
  engine::Template figure =
      ScreensWidgets::SpriteTemplate("Human On", FigureSize, SpriteKind::Person, Palette::White);
  // The lambda keeps its own copy of the old build function, taken before the assignment replaces
  // it. Calling figure.build from inside instead would refer to a local that is gone once this
  // function returns.
  figure.build = [build = figure.build](GameObject& root) {
    // Runs first so the sprite is in place before the behaviours that animate it are added.
    build(root);
    auto& blink = root.AddComponent<UI::BlinkBehaviour>();
    blink.min = Palette::White;
    blink.max = Palette::Gold;
    blink.frequency = FigureBlinkFrequency;
    auto& pulse = root.AddComponent<Behaviours::ScaleUpDownBehaviour>();
    // Only width and height pulse; the depth amplitude stays 0 because the figure is flat.
    pulse.amplitude = {FigurePulse, FigurePulse, 0};
    pulse.frequency = FigureBlinkFrequency;
  };
  return figure;
}

// Builds the card with an empty, centred row and gives the behaviour on that row its parent and
// three templates: served figure, unserved figure and arrow.
Behaviours::HumanSilouhettesBehaviour& BuildCustomerRow(ScreensWidgets& widgets, GameObject& screen) {
  auto& card = widgets.Sprite(screen, "Customers Card", {Top, {0, -480}, {800, 250}},
                              SpriteKind::RoundedRectangle, Palette::Pill);
  widgets.Label(card.GetGameObject(), "Caption", {Top, {0, -42}, {700, 56}}, "TODAY'S CUSTOMERS", 38,
                Palette::Faded);
  GameObject& row = widgets.Node(card.GetGameObject(), "Human Silouhettes", {Bottom, {0, 90}, {760, 150}});
  auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout.SetChildAlignment(engine::ui::Alignment::MiddleCenter);
  // The spacing counts against the row's width of 760. Six figures of 96 and one arrow of 50 need
  // 576 + 50 + 6 x 14 = 710; a seventh figure would bring that to 820.
  layout.SetSpacing(14);
  auto& silhouettes = row.AddComponent<Behaviours::HumanSilouhettesBehaviour>();
  silhouettes.layoutParent = row.GetComponent<engine::ui::RectTransform>();
  // These are templates, so no figure exists yet after this assignment.
  silhouettes.humanOnImagePrefab = ServedFigure();
  silhouettes.humanOffImagePrefab =
      ScreensWidgets::SpriteTemplate("Human Off", FigureSize, SpriteKind::Person, Palette::SlotGrey);
  silhouettes.arrowTextPrefab =
      ScreensWidgets::LabelTemplate("Arrow", {50, 100}, "\u203A", 90, Palette::Faded);
  return silhouettes;
}

}  // namespace

HomeView& ScreensHomeBuilder::Build(ScreensWidgets& widgets, const ScreenManagers& managers) {
  GameObject& screen = widgets.Screen("Home View", SortOrder);
  auto& view = screen.AddComponent<HomeView>();
  view.dataContext = &managers.mainViewModel;
  view.audioManager = &managers.audio;
  GameObject& content = widgets.Group(screen, "Content");

  auto& dayPill = widgets.Sprite(content, "Day", {Top, {0, -265}, {520, 150}}, SpriteKind::RoundedRectangle,
                                 Palette::Pill);
  view.dayCountText = &widgets.Label(dayPill.GetGameObject(), "Day Count", {{0.5f, 0.5f}, {0, 0}, {500, 140}},
                                     "DAY 1", 100, Palette::Gold);
  view.humanSilouhettesBehaviour = &BuildCustomerRow(widgets, content);

  // Anchored to the top left corner. The settings button below uses the same x and sits 160 lower,
  // which leaves a gap of 20 between two buttons 140 high.
  auto& mute = widgets.Button(content, "MuteButton", {{0, 1}, {105, -120}, {140, 140}}, Palette::Blue,
                              Palette::BlueShadow, "\u266A", 80);
  Wire(mute, view, &HomeView::OnMuteButtonPushed);
  GameObject& muteFace = *mute.GetGameObject().FindChild("Face");
  view.muteButtonFace = muteFace.GetComponent<engine::ui::Image>();
  // A red slash across the note while the sound is off.
  auto& slash = widgets.Sprite(muteFace, "Sound Off Mark", {{0.5f, 0.5f}, {0, 0}, {130, 18}},
                               SpriteKind::RoundedRectangle, Palette::Red);
  // Turns the flat 130 by 18 bar into a diagonal. As a child of the face it goes wherever the face
  // goes.
  slash.GetTransform().SetLocalEulerAngles({0, 0, 45});
  view.soundOffMark = &slash.GetGameObject();
  auto& setting = widgets.Button(content, "SettingButton", {{0, 1}, {105, -280}, {140, 140}}, Palette::Blue,
                                 Palette::BlueShadow, "\u2699", 80);
  Wire(setting, view, &HomeView::OnGoToSettingButtonPushed);

  // Shop and skins mirror each other: the same height of 1000 above the bottom, 160 in from the
  // left and from the right edge.
  auto& interior = widgets.Button(content, "UpdateInteriorButton", {{0, 0}, {160, 1000}, {230, 210}},
                                  Palette::Purple, Palette::PurpleShadow, "SHOP", 54);
  // The badge belongs to the button object, and the view keeps it to mark unseen items.
  view.interiorUnreadBadgeImage = &widgets.Badge(interior.GetGameObject());
  Wire(interior, view, &HomeView::OnGoToUpdateInteriorButtonPushed);
  auto& skin = widgets.Button(content, "ChangeSkinButton", {{1, 0}, {-160, 1000}, {230, 210}}, Palette::Blue,
                              Palette::BlueShadow, "SKINS", 54);
  view.skinUnreadBadgeImage = &widgets.Badge(skin.GetGameObject());
  Wire(skin, view, &HomeView::OnGoToChangeScannerSkinPushed);

  // The VIP variant: a banner over the start button, which then names its ad.
  auto& vipBanner = widgets.Sprite(content, "VIP Banner", {Bottom, {0, 700}, {620, 120}},
                                   SpriteKind::RoundedRectangle, Palette::Gold);
  widgets.Label(vipBanner.GetGameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {600, 110}}, "VIP CUSTOMER  PAY x5",
                54, Palette::White);
  // The view gets two lists to switch between. The banner and the "VIP Label" group go into one,
  // the plain "START" label into the other; a new widget for either variant must join its list.
  view.vipElements.emplace_back(&vipBanner.GetGameObject());

  // The button itself is in neither list, so both variants share one button and one click handler.
  auto& start = widgets.Button(content, "StartButton", {Bottom, {0, 470}, {700, 210}}, Palette::Green,
                               Palette::GreenShadow, "START", 100);
  GameObject& face = *start.GetGameObject().FindChild("Face");
  view.nonVIPElements.emplace_back(face.FindChild("Label"));
  // Groups the VIP text and its ad tag under one node, so a single list entry covers both. The
  // text is moved 60 to the right to leave the tag its place on the left.
  GameObject& vipLabel = widgets.Node(face, "VIP Label", {{0.5f, 0.5f}, {0, 0}, {660, 190}});
  widgets.Label(vipLabel, "Text", {{0.5f, 0.5f}, {60, 0}, {520, 190}}, "PLAY VIP", 84);
  auto& adTag = widgets.Sprite(vipLabel, "Ad Tag", {{0, 0.5f}, {85, 0}, {120, 76}},
                               SpriteKind::RoundedRectangle, Palette::Ink);
  widgets.Label(adTag.GetGameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {120, 76}}, "\u25B6AD", 34);
  view.vipElements.emplace_back(&vipLabel);
  Wire(start, view, &HomeView::OnStartButtonPushed);

  auto& noThanks =
      widgets.TextButton(content, "NoThanksButton", {Bottom, {0, 300}, {520, 100}}, "No, thanks", 56);
  // The view takes the whole object here, not the button component, so the click is wired through
  // the local reference.
  view.noThanksButton = &noThanks.GetGameObject();
  Wire(noThanks, view, &HomeView::OnSkipVIPButtonPushed);
  view.settingsView = &ScreensSettingsBuilder::Build(widgets, screen, content, managers);
  return view;
}

}  // namespace Brindle::Scene
