#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Rng.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AdSettings.h"

namespace engine::services {

// The advertising service on the desktop: the game's own house ads. Loads take the configured real
// time and are filled, or not, by the configured rate; a shown advertisement stays until the game's
// view closes it: an interstitial may close after InterstitialClosableSeconds of real time, a
// rewarded one pays after RewardSeconds and may close at any time (earlier pays nothing). With
// instant settings a shown advertisement completes at once. Everything happens in Advance, which
// the application calls once a frame with the real frame time, so events reach the game on the
// main thread while its time scale is 0.
class HouseAdMediation : public AdMediation {
 public:
  static constexpr double InterstitialClosableSeconds = 2;
  static constexpr double RewardSeconds = 5;

  // The advertisement on screen, for the game's view.
  struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double elapsedSeconds = 0;
    bool rewardGranted = false;
  };
  // The banner, for the game's view.
  struct Banner {
    std::string unitId;
    BannerPosition position = BannerPosition::BottomCenter;
    Color background{0, 0, 0, 0};
    bool visible = false;
  };

  // Fill and failure decisions draw from rng, which must outlive the service.
  HouseAdMediation(AdSettings settings, Rng& rng);

  void SetSdkKey(std::string sdkKey) override;
  void SetMuted(bool muted) override;
  void Initialize(std::function<void()> onInitialized) override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;
  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& unitId, Color color) override;
  void ShowBanner(const std::string& unitId) override;

  // Moves loads and the shown advertisement on by real seconds, then delivers the due events.
  void Advance(double unscaledDeltaSeconds);

  // The advertisement on screen, if any.
  const std::optional<ShownAd>& Shown() const { return _shown; }
  // Real seconds until the shown advertisement may close; 0 when it may (or none is shown).
  double SecondsUntilClosable() const;
  // Real seconds until the shown rewarded advertisement pays; 0 once paid or for other formats.
  double SecondsUntilReward() const;
  // Closes the shown advertisement when it may close; returns whether it did.
  bool Close();
  // A click on the shown advertisement.
  void ClickShown();
  // The banner, once created.
  const std::optional<Banner>& GetBanner() const { return _banner; }
  // A click on the visible banner.
  void ClickBanner();

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    bool loading = false;
    bool ready = false;
    double loadSecondsLeft = 0;
  };

  // True with probability rate; draws only when the outcome is not certain.
  bool Chance(double rate);
  void Queue(AdFormat format, AdEventKind kind, const std::string& unitId, int errorCode = 0);
  void Hide();

  AdSettings _settings;
  Rng& _rng;
  std::map<std::string, Unit> _units;
  std::optional<ShownAd> _shown;
  std::optional<Banner> _banner;
  std::function<void()> _onInitialized;
  bool _initializePending = false;
  std::deque<AdUnitEvent> _pending;
};

}  // namespace engine::services
