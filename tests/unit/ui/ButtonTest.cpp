/*
 * Drives buttons through simulated presses, moves and releases, then checks which listeners ran,
 * which colours were drawn and whether the UI took the press. The fixture places two buttons side
 * by side, and their listeners append a letter to a shared list, so its contents give both the
 * number and the order of clicks. Input is injected first and takes effect when a frame runs,
 * which is why a Frame call usually separates the steps of a gesture. Canvas units are twice the
 * screen pixels: a centre at canvas (300, 1000) is pressed at (150, 500).
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace ui_test {
namespace {

// Records, during Update, what game code can tell about this frame's press.
class PressProbe : public engine::Component {
 public:
  std::vector<bool> rawPresses;
  std::vector<bool> consumed;

 protected:
  // Both vectors grow together, so index i in each describes the same press. The consumed flag is
  // read in the same Update as the press, so a true result needs the UI to have handled the
  // pointer before this component updates.
  void Update() override {
    const auto& input = GetScene().Locate<engine::input::Input>();
    if (!input.GetPointerDown()) return;
    rawPresses.push_back(true);
    consumed.push_back(GetScene().Locate<UiSystem>().ConsumedPointerThisFrame());
  }
};

class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    a = &MakeButton("A", {300, 1000});
    b = &MakeButton("B", {700, 1000});
    // These listeners are added before those of any test, so "A" comes ahead of whatever a test's
    // own listener records.
    a->OnClick().AddListener([this] { clicks.push_back("A"); });
    b->OnClick().AddListener([this] { clicks.push_back("B"); });
    Frame();
  }

  Button& MakeButton(const std::string& name, Vector2 canvasCenter) {
    Image& image = AddImage(name, CanvasObject(), canvasCenter, {300, 150});
    return image.GetGameObject().AddComponent<Button>();
  }

  // Button centres in screen pixels.
  static constexpr Vector2 OnA{150, 500};
  static constexpr Vector2 OnB{350, 500};
  // Each button is 150 by 75 pixels, so A covers x 75 to 225 and B 275 to 425, both around y 500.
  // This point misses them on both axes.
  static constexpr Vector2 Nowhere{250, 100};

  Button* a = nullptr;
  Button* b = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, PressAndReleaseOnTheSameButtonClicksIt) {
  Tap(OnA);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  // Over several frames, drifting within the button.
  input.InjectPress(OnB);
  Frame();
  // Still one entry, from the earlier tap: pressing B records nothing until the release.
  EXPECT_TRUE(clicks.size() == 1);
  input.InjectMove(OnB + Vector2(20, 10));
  Frame();
  input.InjectRelease();
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ButtonTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  input.InjectPress(OnA);
  Frame();
  input.InjectMove(OnB);
  Frame();
  input.InjectRelease();
  Frame();
  // A press that starts on nothing does not click the button it ends on.
  input.InjectPress(Nowhere);
  Frame();
  input.InjectMove(OnA);
  Frame();
  input.InjectRelease();
  Frame();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ButtonsThatAreNotInteractableDoNotClick) {
  a->SetInteractable(false);
  Tap(OnA);
  EXPECT_TRUE(clicks.empty());
  // Made non-interactable while held: the release does not click.
  input.InjectPress(OnB);
  Frame();
  b->SetInteractable(false);
  input.InjectRelease();
  Frame();
  EXPECT_TRUE(clicks.empty());
  // The refused Click must also leave the list alone, as the single "B" expected at the end shows.
  EXPECT_FALSE(Click(*b));
  b->SetInteractable(true);
  EXPECT_TRUE(Click(*b));
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(ButtonTest, VisualStateFollowsThePressAndTintsTheDrawList) {
  // Finds a quad by its centre, so the button must not share its centre with another quad drawn
  // earlier. ADD_FAILURE does not leave the lambda, hence the default colour returned after it.
  auto colorOf = [this](const Button& button) {
    const Vector2 center = button.GetComponent<RectTransform>()->GetScreenRect().Center();
    for (const UiDrawCommand& command : ui.DrawList())
      if (glm::distance(command.center, center) < 1e-3f) return command.color;
    ADD_FAILURE() << "no quad for the button";
    return engine::Color{};
  };
  a->GetComponent<Image>()->SetColor({1, 0.5f, 0, 1});
  Frame();
  EXPECT_EQ(a->VisualState(), ButtonVisualState::Normal);
  EXPECT_EQ(colorOf(*a), (engine::Color{1, 0.5f, 0, 1}));

  input.InjectPress(OnA);
  Frame();
  EXPECT_EQ(a->VisualState(), ButtonVisualState::Pressed);
  const engine::Color pressed = colorOf(*a);
  // The pressed tint multiplies the image colour: 1 * 0.78 for red and 0.5 * 0.78 = 0.39 for
  // green.
  EXPECT_NEAR(pressed.r, 0.78f, 1e-5f);
  EXPECT_NEAR(pressed.g, 0.39f, 1e-5f);
  // The image keeps its own colour; only the drawn colour is tinted.
  EXPECT_EQ(a->GetComponent<Image>()->GetColor(), (engine::Color{1, 0.5f, 0, 1}));

  // The pointer is still held here; leaving the button is enough to drop the pressed look.
  input.InjectMove(Nowhere);
  Frame();
  EXPECT_EQ(a->VisualState(), ButtonVisualState::Normal);
  input.InjectRelease();
  Frame();

  a->SetInteractable(false);
  Frame();
  EXPECT_EQ(a->VisualState(), ButtonVisualState::Disabled);
  EXPECT_NEAR(colorOf(*a).a, 0.5f, 1e-5f);
}

TEST_F(ButtonTest, ATargetGraphicElsewhereTakesTheTint) {
  // Position (150, 75) from the corner of a 300 by 150 button is its centre, so the label lies
  // under OnA and the press must pass through it to the button.
  Image& label = AddImage("label", a->GetGameObject(), {150, 75}, {100, 40});
  label.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
  a->SetTargetGraphic(&label);
  a->SetTint(ButtonVisualState::Pressed, {0.5f, 1, 1, 1});
  input.InjectPress(OnA);
  Frame();
  // The button's own image is drawn first, untinted; the label after it, tinted.
  ASSERT_EQ(ui.DrawList().size(), 3u);
  EXPECT_EQ(ui.DrawList()[0].color, (engine::Color{1, 1, 1, 1}));
  // The label is white, so the drawn colour equals the tint itself. As a child of A it precedes B,
  // which takes index 2.
  EXPECT_EQ(ui.DrawList()[1].color, (engine::Color{0.5f, 1, 1, 1}));
  EXPECT_EQ(ui.CapturedElement(), a);
  input.InjectRelease();
  Frame();
  EXPECT_EQ(ui.CapturedElement(), nullptr);
  EXPECT_EQ(ui.DrawList()[1].color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(ButtonTest, GameCodeSeesEveryPressAndWhetherTheUiTookIt) {
  auto& probe = scene.CreateGameObject("probe").AddComponent<PressProbe>();
  Frame();
  Tap(OnA);
  Tap(Nowhere);
  b->SetInteractable(false);
  Tap(OnB);
  EXPECT_EQ(probe.rawPresses, (std::vector<bool>{true, true, true}));
  // The last tap lands on B while it is not interactable: game code still sees the press, but the
  // UI does not claim it.
  EXPECT_EQ(probe.consumed, (std::vector<bool>{true, false, false}));
  // No frame runs between the move and the query, so the answer has to reflect the pointer's
  // current position.
  input.InjectMove(OnA);
  EXPECT_TRUE(ui.PointerOverInteractive());
  input.InjectMove(Nowhere);
  EXPECT_FALSE(ui.PointerOverInteractive());
}

TEST_F(ButtonTest, FindButtonReturnsOnlyButtonsAPlayerCouldPress) {
  EXPECT_EQ(FindButton(scene, "A"), a);
  EXPECT_EQ(FindButton(scene, "missing"), nullptr);

  // Each block below breaks one condition, runs a frame, then restores it, so a null result has a
  // single cause. The restored value is picked up by the next block's frame.
  a->SetInteractable(false);
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), nullptr);
  a->SetInteractable(true);

  a->GetGameObject().SetActive(false);
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), nullptr);
  a->GetGameObject().SetActive(true);

  a->GetTransform().SetLocalScale({0, 0, 1});
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), nullptr);
  a->GetTransform().SetLocalScale({1, 1, 1});

  // Canvas x -1000 puts the centre at pixel -500 and the right edge at -425, wholly off the
  // screen.
  a->GetComponent<RectTransform>()->SetAnchoredPosition({-1000, 1000});
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), nullptr);
  a->GetComponent<RectTransform>()->SetAnchoredPosition({300, 1000});

  canvas->SetEnabled(false);
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), nullptr);
  canvas->SetEnabled(true);
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), a);
  EXPECT_EQ(FindUiObject(scene, "B"), &b->GetGameObject());
}

TEST_F(ButtonTest, HandlersMayDestroyTheButtonOrFailWithoutStoppingTheOthers) {
  // SetSink hands back the sink it replaces, which is put back after the tap.
  auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  a->OnClick().AddListener([] { throw std::runtime_error("broken handler"); });
  a->OnClick().AddListener([this] {
    clicks.push_back("after");
    scene.Destroy(a->GetGameObject());
  });
  Tap(OnA);
  engine::Log::SetSink(previous);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "after"}));
  // Lets the destruction requested inside the handler finish before the lookup and the second tap,
  // which must find nothing to click.
  Frame();
  EXPECT_EQ(FindButton(scene, "A"), nullptr);
  Tap(OnA);
  EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
}  // namespace ui_test
