#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::services {

// The kinds of advertisement unit.
enum class AdFormat { Interstitial, Rewarded, Banner };

// What happened to a unit.
enum class AdEventKind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived };

// Where a banner sits on the screen.
enum class BannerPosition { TopCenter, BottomCenter };

// The error codes carried by LoadFailed and DisplayFailed.
struct AdErrorCode {
  // No advertisement was available for the load.
  static constexpr int NoFill = 204;
  // Show was asked for a unit with nothing loaded.
  static constexpr int NotReady = -24;
  // Show was asked while another advertisement covers the screen.
  static constexpr int AlreadyShowing = -23;
  // A loaded advertisement could not be put on screen.
  static constexpr int DisplayFailed = -5201;
};

// One event of a unit, as listeners receive it.
struct AdUnitEvent {
  AdFormat format = AdFormat::Interstitial;
  AdEventKind kind = AdEventKind::Loaded;
  std::string unitId;
  // Set for LoadFailed and DisplayFailed.
  int errorCode = 0;

  friend bool operator==(const AdUnitEvent&, const AdUnitEvent&) = default;
};

// The advertising mediation service: interstitial and rewarded units that load, report readiness
// and show, and a banner. Events reach the listeners of their format on the main thread, never inside
// the call that caused them.
class AdMediation {
 public:
  using Listener = std::function<void(const AdUnitEvent&)>;

  virtual ~AdMediation() = default;

  // Sets the application key issued by the service.
  virtual void SetSdkKey(std::string sdkKey) = 0;
  // Mutes or unmutes the sound of advertisements.
  virtual void SetMuted(bool muted) = 0;
  // Starts the service; onInitialized runs once it is ready.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  // Asks for an advertisement for an interstitial or rewarded unit (a banner raises
  // std::invalid_argument, as the next two do).
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  // Whether the unit has an advertisement loaded.
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  // Shows the unit's loaded advertisement; without one, DisplayFailed follows.
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
  // Makes the banner of unitId at a position, not yet shown.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  // Sets the colour behind the banner's content.
  virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  // Shows a created banner.
  virtual void ShowBanner(const std::string& unitId) = 0;

  // Adds a listener for the events of one format; returns an id for Unsubscribe.
  int Subscribe(AdFormat format, Listener listener);
  // Removes a listener; unknown ids are ignored. Safe while an event is being delivered.
  void Unsubscribe(int id);

 protected:
  // Delivers an event to the listeners of its format, in the order they subscribed.
  void Raise(const AdUnitEvent& event);
  // Raises std::invalid_argument when format is the banner.
  static void RequireFullScreen(AdFormat format);

 private:
  struct Subscription {
    int id;
    AdFormat format;
    std::shared_ptr<Listener> listener;
  };

  std::vector<Subscription> _subscriptions;
  int _nextId = 1;
};

}  // namespace engine::services
