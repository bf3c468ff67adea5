/*
 * Builds a stacking manager with just one field of its continue offer set, and checks which fields
 * the resulting error names. The fields are checked when the deferred build ends, so the error is
 * caught around the whole build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/UnsetFieldsError.h"
#include "game/MiniGames/Stacking/StackingMiniGameManager.h"

namespace stacking {
namespace {

using testing::HasSubstr;
using testing::Not;

// The continue offer is a plain part of a losable manager: its unset panel is reported as the manager's.
TEST(ContinueOfferWiringTest, AnUnsetPanelIsNamedUnderItsManagerAndTheSecondsTextMayStayEmpty) {
  engine::Scene scene;
  std::string error;
  try {
    scene.BuildDeferred([&] {
      auto& manager = scene.CreateGameObject("Stacking MiniGame")
                          .AddComponent<Brindle::MiniGames::Stacking::StackingMiniGameManager>();
      // Setting this one field shows that the report leaves out what is wired.
      manager.continueOffer.continuingUI = scene.CreateGameObject("Continue Panel");
    });
  } catch (const engine::UnsetFieldsError& e) {
    error = e.what();
  }
  // If nothing was thrown the text is still empty and this check fails.
  EXPECT_THAT(error,
              HasSubstr("object \"Stacking MiniGame\" StackingMiniGameManager.continueOffer.noThanksUI"));
  EXPECT_THAT(error, HasSubstr("StackingMiniGameManager.continueOffer.gauge"));
  EXPECT_THAT(error, Not(HasSubstr("continueOffer.continuingUI")));
  EXPECT_THAT(error, Not(HasSubstr("secondsText")));
}

}  // namespace
}  // namespace stacking
