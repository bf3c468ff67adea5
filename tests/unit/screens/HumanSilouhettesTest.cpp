/*
 * Feeds a HumanSilouhettesBehaviour a list of fractions in a bare scene and compares the row it
 * builds with a short string. Figure makes the prefabs, and Row turns the active children back
 * into letters. The row is checked twice for each fraction: its letters straight after the value
 * is set, and its number of children only after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Ambient/ScaleUpDownBehaviour.h"
#include "game/Behaviours/Customers/HumanSilouhettesBehaviour.h"
#include "game/UI/BlinkBehaviour.h"

namespace screens {
namespace {

using Brindle::Behaviours::HumanSilouhettesBehaviour;
using Fraction = Brindle::Common::Structs::Fraction;

// The builder captures served by value because it runs when the prefab is instantiated, after
// Figure has returned.
engine::Template Figure(const std::string& name, bool served) {
  return {name, [served](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<engine::ui::Image>();
            if (served) {
              root.AddComponent<Brindle::UI::BlinkBehaviour>();
              root.AddComponent<Brindle::Behaviours::ScaleUpDownBehaviour>();
            }
          }};
}

// The row as letters: O a served figure that blinks, o one that does not, > an arrow, x one to come.
std::string Row(const engine::GameObject& row) {
  std::string letters;
  for (const engine::Transform* child : row.GetTransform().Children()) {
    const engine::GameObject& figure = child->GetGameObject();
    // Figures of a replaced row may stay in the hierarchy until the frame ends, so only active
    // ones count.
    if (!figure.IsActiveSelf()) continue;
    if (figure.GetName() == "Arrow") {
      letters += '>';
    } else if (figure.GetName() == "Off") {
      letters += 'x';
    } else {
      // Both lookups are dereferenced unchecked, so an active child with another name than Arrow
      // or Off must carry both behaviours.
      const bool blinks = figure.GetComponent<Brindle::UI::BlinkBehaviour>()->IsEnabled();
      const bool pulses = figure.GetComponent<Brindle::Behaviours::ScaleUpDownBehaviour>()->IsEnabled();
      EXPECT_EQ(blinks, pulses);
      letters += blinks ? 'O' : 'o';
    }
  }
  return letters;
}

TEST(HumanSilouhettesTest, TheRowShowsServedCustomersWithTheLatestBlinking) {
  engine::Scene scene;
  engine::GameObject& row = engine::ui::CreateUiObject(scene, "Row");
  auto& silhouettes = row.AddComponent<HumanSilouhettesBehaviour>();
  silhouettes.layoutParent = row.GetComponent<engine::ui::RectTransform>();
  silhouettes.humanOnImagePrefab = Figure("On", true);
  silhouettes.humanOffImagePrefab = Figure("Off", false);
  silhouettes.arrowTextPrefab = {
      "Arrow", [](engine::GameObject& root) { root.AddComponent<engine::ui::RectTransform>(); }};
  scene.Frame(1.0f / 60);
  EXPECT_EQ(Row(row), "O>x>x") << "starts at 1 of 3";

  // With 2/3 the first figure is served and still, the second is the latest and blinks, and the
  // third is to come. A denominator of 0 gives an empty row even when the numerator is 2.
  const std::vector<std::pair<Fraction, std::string>> cases{
      {{2, 3}, "o>O>x"}, {{0, 3}, "x>x>x"}, {{3, 3}, "o>o>O"}, {{1, 1}, "O"}, {{2, 0}, ""}, {{0, 0}, ""}};
  for (const auto& [fraction, expected] : cases) {
    silhouettes.DailyHumanCountFraction()->SetValue(fraction);
    EXPECT_EQ(Row(row), expected) << fraction.Numerator << "/" << fraction.Denominator;
    EXPECT_EQ(silhouettes.HumanCount(), fraction.Numerator);
    EXPECT_EQ(silhouettes.MaxHumanCount(), fraction.Denominator);
    // One letter stands for one child, so "o>O>x" must leave five children: three figures and two
    // arrows.
    scene.Frame(1.0f / 60);
    // The old row is gone by the end of the frame.
    EXPECT_EQ(row.GetTransform().Children().size(), expected.size());
  }
}

}  // namespace
}  // namespace screens
