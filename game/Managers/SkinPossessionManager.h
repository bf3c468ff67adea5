#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Managers {

class MasterDataManager;
class PlayerPrefsManager;

// The scanner and cart skins the player owns, as sets that follow the stored lists, and whether a
// skin already reached but not owned can still be claimed by watching a rewarded ad.
class SkinPossessionManager : public Common::ReactiveBehaviourBase {
 public:
  using SkinNames = std::set<std::string, std::less<>>;
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;

  // The skin-rewarding stages; set by the scene author.
  engine::Required<MasterDataManager> masterDataManager{this, "masterDataManager"};
  // The stored skin lists and stage counter; set by the scene author.
  engine::Required<PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};

  // The owned scanner skins (the stored list split at every comma).
  ReadOnly<SkinNames> AcquiredScannerSkinNames();
  // The owned cart skins.
  ReadOnly<SkinNames> AcquiredCartSkinNames();
  // Some scanner skin rewarded at or before the current stage is not owned.
  ReadOnly<bool> CanClaimAnyScannerSkinByRewardedAd();
  // Some cart skin rewarded at or before the current stage is not owned.
  ReadOnly<bool> CanClaimAnyCartSkinByRewardedAd();
  // Either of the two.
  ReadOnly<bool> CanClaimAnySkinByRewardedAd();

  // Whether the scanner skin is owned.
  bool IsAcquiredScannerSkin(std::string_view scannerSkinName);
  // Whether the cart skin is owned.
  bool IsAcquiredCartSkin(std::string_view cartSkinName);
  // Adds the scanner skin to the owned ones.
  void AddAcquiredScannerSkin(std::string_view scannerSkinName);
  // Adds the cart skin to the owned ones.
  void AddAcquiredCartSkin(std::string_view cartSkinName);

  // The names of a stored skin list; an empty piece is the empty name.
  static SkinNames Split(std::string_view storedList);

 private:
  PlayerPrefsManager& Prefs() const;
  MasterDataManager& MasterData() const;
};

}  // namespace Brindle::Managers
