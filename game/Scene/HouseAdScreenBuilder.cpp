/*
 * Builds two separate canvases, one for the house advertisement and one for the review prompt, and
 * returns pointers to their views. Stretch and Place create a rectangle, Paint and Write then add
 * an image or a text to it, and the parts a view has to drive are stored in its fields. The
 * advertisement's card, its close button, the banner and the prompt's card are switched off once
 * built, so nothing shows until other code activates them. The views sit on the canvases, which
 * stay active.
 */
#include "game/Scene/HouseAdScreenBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/UI/GameSprites.h"

namespace Brindle::Scene {

namespace {

using Brindle::UI::SpriteKind;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Alignment;
using engine::ui::Button;
using engine::ui::ButtonVisualState;
using engine::ui::FontStyle;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

// Sizes and places in reference canvas units (1080x1920).
constexpr Color Backdrop{0.07f, 0.09f, 0.16f, 0.97f};
constexpr Color White{1, 1, 1, 1};
constexpr Color Ink{0.12f, 0.13f, 0.18f, 1};
constexpr Color Sunny{1.0f, 0.80f, 0.20f, 1};
constexpr Color Tangerine{0.99f, 0.58f, 0.18f, 1};
constexpr Color Gold{1.0f, 0.78f, 0.16f, 1};
constexpr Color Leaf{0.22f, 0.72f, 0.36f, 1};
constexpr Color Navy{0.11f, 0.17f, 0.34f, 1};
constexpr Color Pebble{0.78f, 0.80f, 0.84f, 1};
constexpr Color Dim{0, 0, 0, 0.55f};

constexpr Vector2 CornerSize{120, 64};
// Measured from the top left corner to the badge's centre, so the 120 by 64 badge starts 30 from
// the side and 38 from the top. The close button mirrors x for the right corner.
constexpr Vector2 CornerInset{90, -70};
constexpr Vector2 CloseButtonSize{110, 110};
// Centred on a 1080 wide canvas this covers x from 220 to 860, between the badge ending at 150 and
// the close button starting at 935.
constexpr Vector2 CountdownSize{640, 80};
constexpr float CountdownFontSize = 48;
constexpr Vector2 ArtSize{860, 1180};
constexpr float LogoY = 420;
constexpr float LogoFontSize = 120;
constexpr float CoinStackY = 90;
constexpr Vector2 StackedCoinSize{280, 100};
// Less than a coin's height of 100, so each coin overlaps the one below by 54 and they read as a
// stack.
constexpr float StackedCoinStep = 46;
constexpr int StackedCoins = 5;
constexpr Vector2 BigCoinSize{190, 190};
constexpr Vector2 StarSize{90, 90};
constexpr float TaglineY = -250;
constexpr float TaglineFontSize = 66;
constexpr float CallToActionY = -450;
constexpr Vector2 CallToActionSize{520, 130};
constexpr float BannerHeight = 150;
constexpr float BannerInset = 10;
constexpr float BannerFontSize = 44;
constexpr Vector2 BannerCoinSize{100, 100};

constexpr Vector2 PromptSize{820, 620};
constexpr float PromptTitleY = 190;
constexpr float PromptStarsY = 30;
constexpr Vector2 PromptStarSize{100, 100};
constexpr float PromptStarStep = 120;
constexpr int PromptStars = 5;
constexpr float PromptButtonsY = -180;
constexpr float PromptButtonX = 190;
constexpr Vector2 PromptButtonSize{320, 120};

// Fills the parent, less the inset on all four sides. The anchors are set before the offsets
// because the offsets are measured from them. It relies on CreateUiObject giving the object a
// RectTransform, as the pointer is not checked.
RectTransform& Stretch(engine::Scene& scene, const std::string& name, GameObject& parent, float inset = 0) {
  auto& rect = *engine::ui::CreateUiObject(scene, name, &parent.GetTransform()).GetComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({inset, inset});
  rect.SetOffsetMax({-inset, -inset});
  return rect;
}

// A fixed-size rectangle whose centre sits at offset from the anchor point of its parent.
RectTransform& Place(engine::Scene& scene, const std::string& name, GameObject& parent, Vector2 anchor,
                     Vector2 offset, Vector2 size) {
  auto& rect = *engine::ui::CreateUiObject(scene, name, &parent.GetTransform()).GetComponent<RectTransform>();
  // Both anchors are the same point, so the size does not follow the parent's and SetSizeDelta
  // gives the width and height directly.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

Image& Paint(RectTransform& rect, SpriteKind sprite, Color color) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  UI::GameSprites::Show(image, sprite);
  image.SetColor(color);
  return image;
}

// Adds the text to the rectangle's own object. Callers give a painted surface a stretched child
// for its label, so an image and a text never share one object.
Text& Write(RectTransform& rect, std::string text, float size, Color color,
            FontStyle style = FontStyle::Bold) {
  auto& label = rect.GetGameObject().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetFontStyle(style);
  label.SetAlignment(Alignment::MiddleCenter);
  return label;
}

// A button that keeps its colours when pressed; for surfaces that only take presses.
Button& Surface(GameObject& object) {
  auto& button = object.AddComponent<Button>();
  button.SetTint(ButtonVisualState::Pressed, White);
  return button;
}

// Passes no parent, so each canvas is a root of its own and is ordered against the others by
// sortOrder alone.
GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  GameObject& object = engine::ui::CreateUiObject(scene, name);
  object.AddComponent<engine::ui::Canvas>().SetSortOrder(sortOrder);
  return object;
}

// The promo art of the card: the logo, a stack of coins under three stars, the tagline and a call
// to action. Only the call to action is a click on the advertisement.
Button& BuildArt(engine::Scene& scene, GameObject& card) {
  RectTransform& art = Place(scene, "AdArt", card, {0.5f, 0.5f}, {0, 0}, ArtSize);
  Paint(art, SpriteKind::RoundedRectangle, Tangerine);
  Text& logo = Write(Place(scene, "AdLogo", art.GetGameObject(), {0.5f, 0.5f}, {0, LogoY}, {800, 170}),
                     "Brindle Mart", LogoFontSize, White);
  logo.SetOutlineColor(Ink);
  logo.SetOutlineWidth(4);

  // An unpainted group for the coins and stars, whose offsets count from its centre. That centre
  // is 90 above the art's, so the lowest coin at -120 lies at -30 in the art.
  GameObject& stack =
      Place(scene, "AdCoinStack", art.GetGameObject(), {0.5f, 0.5f}, {0, CoinStackY}, {600, 400})
          .GetGameObject();
  for (int i = 0; i < StackedCoins; ++i) {
    // Runs upwards from -120 in steps of 46: -120, -74, -28, 18 and 64.
    const float y = -120 + StackedCoinStep * static_cast<float>(i);
    Paint(
        Place(scene, "AdStackedCoin" + std::to_string(i + 1), stack, {0.5f, 0.5f}, {-70, y}, StackedCoinSize),
        SpriteKind::Coin, Gold);
  }
  // Its left edge is at 170 - 95 = 75, just right of the stacked coins, which end at -70 + 140 =
  // 70.
  Paint(Place(scene, "AdBigCoin", stack, {0.5f, 0.5f}, {170, -60}, BigCoinSize), SpriteKind::Coin, Gold);
  for (int i = 0; i < 3; ++i) {
    const float x = -110.0f + 110.0f * static_cast<float>(i);
    // The middle star is raised by 30, which bends the row into a shallow arch.
    const float y = i == 1 ? 170.0f : 140.0f;
    Paint(Place(scene, "AdStar" + std::to_string(i + 1), stack, {0.5f, 0.5f}, {x, y}, StarSize),
          SpriteKind::Star, Sunny);
  }

  Write(Place(scene, "AdTagline", art.GetGameObject(), {0.5f, 0.5f}, {0, TaglineY}, {780, 180}),
        "Upgrade your supermarket!", TaglineFontSize, White);
  RectTransform& action =
      Place(scene, "AdCallToAction", art.GetGameObject(), {0.5f, 0.5f}, {0, CallToActionY}, CallToActionSize);
  Paint(action, SpriteKind::RoundedRectangle, Leaf);
  Write(Stretch(scene, "AdCallToActionLabel", action.GetGameObject()), "Play now", 60, White);
  return action.GetGameObject().AddComponent<Button>();
}

// The strip along the bottom edge; the service's background colour shows behind its content.
void BuildBanner(engine::Scene& scene, GameObject& canvas, Views::HouseAdView& view) {
  // Stretch first fills the canvas; the lines below replace both anchors and both offsets, leaving
  // a strip as wide as the canvas and 150 high on its bottom edge. The banner hangs on the canvas
  // and not on the card, so either can show without the other.
  RectTransform& banner = Stretch(scene, "AdBanner", canvas);
  banner.SetAnchors({0, 0}, {1, 0});
  banner.SetOffsetMin({0, 0});
  banner.SetOffsetMax({0, BannerHeight});
  view.banner = banner;
  // Starts fully transparent, and the view keeps the image so that its colour can be set later.
  // The strip is inset by 10, which leaves a rim of this background visible around it.
  view.bannerBackground = Paint(banner, SpriteKind::None, Color{0, 0, 0, 0});
  view.bannerButton = banner.GetGameObject().AddComponent<Button>();
  RectTransform& strip = Stretch(scene, "AdBannerStrip", banner.GetGameObject(), BannerInset);
  Paint(strip, SpriteKind::RoundedRectangle, Navy);
  Paint(Place(scene, "AdBannerCoin", strip.GetGameObject(), {0, 0.5f}, {80, 0}, BannerCoinSize),
        SpriteKind::Coin, Gold);
  Text& line = Write(Stretch(scene, "AdBannerText", strip.GetGameObject()),
                     "Brindle Mart: upgrade your supermarket!", BannerFontSize, White);
  // Moves only the left edge of the text. The coin, 100 wide around x = 80, ends at 130, so the
  // line starts 20 clear of it.
  line.GetRectTransform()->SetOffsetMin({150, 0});
  banner.GetGameObject().SetActive(false);
}

Views::HouseAdView& BuildHouseAds(engine::Scene& scene) {
  GameObject& canvas = MakeCanvas(scene, "HouseAdCanvas", HouseAdScreenBuilder::HouseAdSortOrder);
  auto& view = canvas.AddComponent<Views::HouseAdView>();

  RectTransform& card = Stretch(scene, "AdCard", canvas);
  Paint(card, SpriteKind::None, Backdrop);
  // Takes every press, so nothing beneath the advertisement reacts.
  Surface(card.GetGameObject());
  // The view switches the card, not the canvas: the view itself and the banner live on the canvas
  // and would go down with it.
  view.card = &card.GetGameObject();
  view.callToActionButton = BuildArt(scene, card.GetGameObject());

  RectTransform& badge = Place(scene, "AdBadge", card.GetGameObject(), {0, 1}, CornerInset, CornerSize);
  Paint(badge, SpriteKind::RoundedRectangle, Sunny);
  Write(Stretch(scene, "AdBadgeLabel", badge.GetGameObject()), "Ad", 40, Ink);
  view.countdownText =
      Write(Place(scene, "AdCountdown", card.GetGameObject(), {0.5f, 1}, {0, -70}, CountdownSize), "",
            CountdownFontSize, White, FontStyle::Regular);

  RectTransform& close = Place(scene, "AdCloseButton", card.GetGameObject(), {1, 1},
                               {-CornerInset.x, CornerInset.y}, CloseButtonSize);
  Paint(close, SpriteKind::Circle, White);
  Write(Stretch(scene, "AdCloseLabel", close.GetGameObject()), "X", 60, Ink);
  view.closeButton = close.GetGameObject().AddComponent<Button>();
  // Hidden separately from the card, so showing the card does not bring up the close button; that
  // has to be activated on its own.
  close.GetGameObject().SetActive(false);
  card.GetGameObject().SetActive(false);

  BuildBanner(scene, canvas, view);
  return view;
}

// Builds a dimmed full-screen card with a panel in the middle. The card takes presses outside the
// panel, and only the two buttons are handed to the view; the stars are plain images and cannot be
// picked.
Views::ReviewPromptView& BuildReviewPrompt(engine::Scene& scene) {
  GameObject& canvas = MakeCanvas(scene, "ReviewPromptCanvas", HouseAdScreenBuilder::ReviewPromptSortOrder);
  auto& view = canvas.AddComponent<Views::ReviewPromptView>();

  RectTransform& card = Stretch(scene, "ReviewPromptCard", canvas);
  Paint(card, SpriteKind::None, Dim);
  Surface(card.GetGameObject());
  view.card = &card.GetGameObject();

  GameObject& panel =
      Place(scene, "ReviewPromptPanel", card.GetGameObject(), {0.5f, 0.5f}, {0, 0}, PromptSize)
          .GetGameObject();
  Paint(*panel.GetComponent<RectTransform>(), SpriteKind::RoundedRectangle, White);
  Write(Place(scene, "ReviewPromptTitle", panel, {0.5f, 0.5f}, {0, PromptTitleY}, {760, 120}),
        "Enjoying Brindle Mart?", 60, Ink);
  for (int i = 0; i < PromptStars; ++i) {
    // Centres the row by counting from the middle star: with five stars, i - 2 gives -240, -120,
    // 0, 120 and 240. The integer division works out only for an odd count; four stars would run
    // from -240 to 120.
    const float x = PromptStarStep * static_cast<float>(i - PromptStars / 2);
    Paint(Place(scene, "ReviewPromptStar" + std::to_string(i + 1), panel, {0.5f, 0.5f}, {x, PromptStarsY},
                PromptStarSize),
          SpriteKind::Star, Gold);
  }
  auto makeButton = [&](const char* name, const char* label, float x, Color color) -> Button& {
    RectTransform& rect = Place(scene, name, panel, {0.5f, 0.5f}, {x, PromptButtonsY}, PromptButtonSize);
    Paint(rect, SpriteKind::RoundedRectangle, color);
    // White lettering goes with the green button and dark ink with any other colour, so a new dark
    // button would need its own case here.
    Write(Stretch(scene, std::string(name) + "Label", rect.GetGameObject()), label, 52,
          color == Leaf ? White : Ink);
    return rect.GetGameObject().AddComponent<Button>();
  };
  // At 190 either side of the centre and 320 wide, the buttons leave 60 between them and 60 to
  // each edge of the 820 wide panel.
  view.laterButton = makeButton("ReviewLaterButton", "Not now", -PromptButtonX, Pebble);
  view.rateButton = makeButton("ReviewRateButton", "Rate", PromptButtonX, Leaf);
  card.GetGameObject().SetActive(false);
  return view;
}

}  // namespace

// The scene owns what is built, so the returned pointers are good only while those canvases exist.
// Each call adds another pair of canvases.
PlatformScreens HouseAdScreenBuilder::Build(engine::Scene& scene) {
  PlatformScreens screens;
  screens.houseAds = &BuildHouseAds(scene);
  screens.reviewPrompt = &BuildReviewPrompt(scene);
  return screens;
}

}  // namespace Brindle::Scene
