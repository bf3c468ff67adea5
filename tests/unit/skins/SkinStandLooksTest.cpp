/*
 * Checks how a stand's model is drawn: dark while its skin is unowned, in its authored colours
 * once owned, and with a halo while worn. Brightness is measured as a ratio to a fresh copy of the
 * template, so the expected values do not depend on a skin's own colours.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include "engine/render/ColorHsv.h"
#include "engine/render/MeshRenderer.h"
#include "unit/skins/SkinScene.h"

namespace skins {
namespace {

using Brindle::Enums::SkinType;

class SkinStandLooksTest : public ::testing::Test {
 protected:
  // The brightness of a model part as drawn, against the same part of a fresh copy of the template.
  float BrightnessShare(const std::string& skinName, const char* part) {
    // The model is the stand's first child; reordering the children would break this lookup.
    engine::GameObject& model = f.StandOf(skinName).GetTransform().GetChild(0).GetGameObject();
    auto* renderer = model.FindChild(part)->GetComponent<engine::render::MeshRenderer>();
    const engine::Color drawn = renderer->GetMaterials().front()->GetColor();
    const engine::Color authored = TemplateColour(skinName, part);
    // A part authored at brightness 0.8 and drawn at 0.08 gives a share of 0.1.
    return engine::render::RGBToHSV(drawn).v / engine::render::RGBToHSV(authored).v;
  }
  engine::Color TemplateColour(const std::string& skinName, const char* part) {
    // Only scanner templates are searched, so a cart's name ends in the exception.
    for (const auto& skin : f.managers.prefabs->scannerPrefabs) {
      if (skin.name != skinName) continue;
      engine::GameObject& copy = f.GetScene().Instantiate(skin);
      // The colour is copied out before the temporary object is destroyed.
      const engine::Color colour =
          copy.FindChild(part)->GetComponent<engine::render::MeshRenderer>()->GetSharedMaterial()->GetColor();
      f.GetScene().Destroy(copy);
      return colour;
    }
    throw std::invalid_argument(skinName);
  }
  bool HaloOn(const std::string& skinName) {
    return f.StandOf(skinName).GetGameObject().FindChild("Halo")->IsActiveSelf();
  }

  SkinScene f;
};

TEST_F(SkinStandLooksTest, UnownedSkinsAreDarkSilhouettesUntilOwned) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  f.Open();
  EXPECT_NEAR(BrightnessShare(name, "Head"), 0.1f, 1e-3f);
  EXPECT_NEAR(BrightnessShare("ScannerNormal", "Head"), 1, 1e-3f);

  // Only a whole name in the owned list counts.
  f.managers.playerPrefs->AcquiredScannerSkinNames()->SetValue("ScannerNormal," +
                                                               name.substr(0, name.size() - 1));
  // The stored list now holds the name without its last letter, which must not count as owning the
  // skin.
  EXPECT_NEAR(BrightnessShare(name, "Head"), 0.1f, 1e-3f);
  f.managers.skins->AddAcquiredScannerSkin(name);
  EXPECT_NEAR(BrightnessShare(name, "Head"), 1, 1e-3f);
}

TEST_F(SkinStandLooksTest, TheHaloMarksTheWornSkinOfEachKind) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  f.managers.skins->AddAcquiredScannerSkin(name);
  f.Open();
  EXPECT_TRUE(HaloOn("ScannerNormal"));
  EXPECT_FALSE(HaloOn(name));
  f.Tap(name);
  EXPECT_FALSE(HaloOn("ScannerNormal"));
  EXPECT_TRUE(HaloOn(name));

  // Wearing another scanner leaves the cart's halo alone, as each kind has its own worn skin.
  f.OpenOn(SkinType::Cart);
  EXPECT_TRUE(HaloOn("Cart0"));
}

}  // namespace
}  // namespace skins
