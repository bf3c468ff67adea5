#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/TestGame.h"

namespace screens {

// One headless launch of the real flow with the screens built in: the game's managers, the main
// view model, the advertising manager over a test ad service, a test checkout manager that wins or
// loses on command, and every screen.
class ScreensScene : public testsupport::TestGame {
 public:
  // withSkinScreen also builds the skin room and its screen, as the game does.
  ScreensScene(const std::filesystem::path& saveDirectory,
               std::vector<Brindle::Schemas::WeightMasterDataPair> groups, bool withSkinScreen = false);

  flow::TestMiniGameManager& MiniGame() { return *miniGame; }
  // Clicks the pressable button of that name; false when there is none.
  bool Press(const std::string& name) { return Click(name); }
  // Whether an object of that name is active in the hierarchy.
  bool IsShown(const std::string& name);
  // Makes the rewarded ad ready, as a finished load would.
  void MakeRewardedAdReady();
  // The ad service shows the rewarded ad asked for, pays when told, and closes it.
  void FinishRewardedAd(bool rewarded) { DeliverRewardedAd(rewarded); }
  // Presses and releases the pointer over a skin's stand on the open skin screen, as a player's tap.
  void TapSkinStand(const std::string& skinName);

  Brindle::Scene::GameScreens& screens = built.screens;
  Brindle::Scene::SkinScreen& skinScreen = built.skinScreen;
  flow::TestMiniGameManager* miniGame = nullptr;
};

// Stores values as an earlier launch of this version would have, in the named group.
void StoreBefore(const std::filesystem::path& saveDirectory, const std::string& group,
                 std::initializer_list<std::pair<const char*, int>> values);

}  // namespace screens
