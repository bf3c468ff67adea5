/*
 * Creates the curling view as a canvas under the curling object and connects it to the manager by
 * handing over the addresses of its widgets. Build makes the canvas object first, because the
 * three helpers hang their widgets from it, and then adds the banner, the pull area and the result
 * strips. The helpers do not use each other's results; each one fills its own fields of the
 * manager. The corners of the pull area come from CurlingBuilder, so a change there moves the
 * tinted area and the aiming widgets together.
 */
#include "game/Scene/CurlingScreenBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/MiniGames/Curling/CurlingScreenActivityBinder.h"
#include "game/Scene/CurlingBuilder.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/UI/GameSprites.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Color BannerGold{1.0f, 0.78f, 0.18f, 0.95f};
constexpr Color HintWhite{1, 1, 1, 0.85f};
constexpr Color AreaTint{1, 1, 1, 0.12f};
constexpr Color RingWhite{1, 1, 1, 0.7f};
constexpr Color ResultRed{0.86f, 0.12f, 0.16f, 0.95f};
constexpr Color JackpotGold{1.0f, 0.86f, 0.2f, 1};

// Anchored to the middle of the top edge, 430 units down. BuildBanner reuses the size for the
// label, so the text box follows a change here.
constexpr Placement BannerPlace{{0.5f, 1}, {0, -430}, {900, 190}};
constexpr float BannerFontSize = 64;
// The hint circle starts in the upper part of the pull area; the arrow rises from the same point.
constexpr float PullStartHeightShare = 0.35f;
constexpr Vector2 CircleSize{150, 150};
constexpr Vector2 ArrowSize{60, 420};
// The ring and the hint circle share a centre, so the ring reaches (230 - 150) / 2 = 40 units
// beyond the circle on each side.
constexpr Vector2 GaugeSize{230, 230};
// The caption boxes are 300 high, which leaves 30 units of the strip above and below them.
constexpr float ResultStripHeight = 360;
// The result strips sit above the middle, clear of the praise that shows where the stone came to rest.
constexpr float ResultStripHeightShare = 0.64f;
constexpr float JackpotFontSize = 150;
constexpr float AmountFontSize = 130;

RectTransform& RectOf(GameObject& object) {
  return *object.GetComponent<RectTransform>();
}

// A strip as wide as the screen; the manager slides it by its side offsets.
RectTransform& Strip(ScreensWidgets& widgets, GameObject& screen, const std::string& name, float height) {
  RectTransform& strip = RectOf(widgets.Group(screen, name));
  // Both anchors have the same height share, so the strip stretches sideways only and takes its
  // height from the offsets. A height of 360 gives -180 and 180 around the line at 64% of the
  // screen, and the zero side offsets make it span the full width.
  strip.SetAnchors({0, ResultStripHeightShare}, {1, ResultStripHeightShare});
  strip.SetOffsetMin({0, -height / 2});
  strip.SetOffsetMax({0, height / 2});
  return strip;
}

void BuildPullArea(ScreensWidgets& widgets, GameObject& screen,
                   MiniGames::Curling::CurlingMiniGameManager& manager) {
  RectTransform& area = RectOf(widgets.Group(screen, "Pull Area"));
  area.SetAnchors(CurlingBuilder::PullAreaMin, CurlingBuilder::PullAreaMax);
  auto& areaImage = area.GetGameObject().AddComponent<engine::ui::Image>();
  UI::GameSprites::Show(areaImage, SpriteKind::RoundedRectangle);
  areaImage.SetColor(AreaTint);
  // The tint is there to be seen; as a raycast target it would take pointer hits itself.
  areaImage.SetRaycastTarget(false);
  manager.pullOriginRect = &area;

  // The circle and the arrow hang from the screen's centre, so their local positions are canvas units.
  const float startY =
      (CurlingBuilder::PullAreaMin.y +
       PullStartHeightShare * (CurlingBuilder::PullAreaMax.y - CurlingBuilder::PullAreaMin.y) - 0.5f) *
      engine::ui::Canvas::DefaultReferenceResolution.y;
  engine::ui::Image& gauge =
      widgets.Sprite(screen, "Force Gauge", {{0.5f, 0.5f}, {0, 0}, GaugeSize}, SpriteKind::Ring, RingWhite);
  // Measured from the screen's centre, the share is 0.05 + 0.35 * 0.4 - 0.5 = -0.31, so the point
  // lies 31% of the reference height below the middle. The ring, the arrow and the circle must all
  // use this same startY to stay on one point.
  gauge.GetTransform().SetLocalPosition({0, startY, 0});
  manager.gaugeImage = &gauge;
  engine::ui::Image& arrow = widgets.Sprite(screen, "Aim Arrow", {{0.5f, 0.5f}, {0, 0}, ArrowSize},
                                            SpriteKind::RoundedRectangle, {0, 1, 1, 1});
  // With the pivot at the middle of the bottom edge, the local position set below places the
  // arrow's foot, not its centre, on the start point. Turning or stretching the arrow then leaves
  // its foot where it is.
  RectOf(arrow.GetGameObject()).SetPivot({0.5f, 0});
  RectOf(arrow.GetGameObject()).SetAnchoredPosition({0, 0});
  arrow.GetTransform().SetLocalPosition({0, startY, 0});
  manager.arrowImage = &arrow;
  engine::ui::Image& circle = widgets.Sprite(screen, "Hint Circle", {{0.5f, 0.5f}, {0, 0}, CircleSize},
                                             SpriteKind::Circle, HintWhite);
  circle.GetTransform().SetLocalPosition({0, startY, 0});
  manager.circleImage = &circle;
}

void BuildBanner(ScreensWidgets& widgets, GameObject& screen,
                 MiniGames::Curling::CurlingMiniGameManager& manager) {
  engine::ui::Image& banner =
      widgets.Sprite(screen, "Curling Banner", BannerPlace, SpriteKind::RoundedRectangle, BannerGold);
  // The label is a child of the banner, so it moves and scales with it.
  widgets.Label(banner.GetGameObject(), "Curling Banner Text", {{0.5f, 0.5f}, {0, 0}, BannerPlace.size},
                "Pull down and let go!", BannerFontSize);
  manager.bannerImage = &banner;
}

void BuildResultBanner(ScreensWidgets& widgets, GameObject& screen,
                       MiniGames::Curling::CurlingMiniGameManager& manager) {
  // The background, the caption and the amount are three sibling strips at the same height, so
  // each can slide without moving the others.
  RectTransform& red = Strip(widgets, screen, "Result Red Background", ResultStripHeight);
  auto& redImage = red.GetGameObject().AddComponent<engine::ui::Image>();
  UI::GameSprites::Show(redImage, SpriteKind::RoundedRectangle);
  redImage.SetColor(ResultRed);
  redImage.SetRaycastTarget(false);
  manager.resultRedBackgroundImageTransform = &red;

  RectTransform& jackpot = Strip(widgets, screen, "Result Jackpot Text", ResultStripHeight);
  widgets.Label(jackpot.GetGameObject(), "Result Jackpot Caption", {{0.5f, 0.5f}, {0, 0}, {1000, 300}},
                "JACKPOT!", JackpotFontSize, JackpotGold);
  manager.resultJackpotTextTransform = &jackpot;

  RectTransform& amount = Strip(widgets, screen, "Result Bonus Amount Text", ResultStripHeight);
  // The manager needs two handles here: the label, to write the number, and the strip around it,
  // to slide it. The label is centred in the strip and travels with it.
  manager.resultBonusAmountText = &widgets.Label(amount.GetGameObject(), "Result Bonus Amount",
                                                 {{0.5f, 0.5f}, {0, 0}, {1000, 300}}, "+0", AmountFontSize);
  manager.resultBonusAmountTextTransform = &amount;
}

}  // namespace

void CurlingScreenBuilder::Build(engine::Scene& scene, GameObject& curling,
                                 Managers::ApplicationManager& application,
                                 MiniGames::Curling::CurlingMiniGameManager& manager) {
  ScreensWidgets widgets(scene);
  GameObject& screen = engine::ui::CreateUiObject(scene, "Curling View", &curling.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  screen.AddComponent<MiniGames::Curling::CurlingScreenActivityBinder>().dataContext = &application;
  BuildBanner(widgets, screen, manager);
  BuildPullArea(widgets, screen, manager);
  BuildResultBanner(widgets, screen, manager);
}

}  // namespace Brindle::Scene
