#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdMediation.h"

namespace engine::services {

// The advertising service for tests: records every call, and the test decides when loads finish,
// whether they succeed, and when a shown advertisement is displayed, pays and closes.
class FakeAdMediation : public AdMediation {
 public:
  enum class CallKind {
    SetSdkKey,
    SetMuted,
    Initialize,
    Load,
    Show,
    CreateBanner,
    SetBannerBackgroundColor,
    ShowBanner
  };
  struct Call {
    CallKind kind;
    AdFormat format = AdFormat::Interstitial;
    std::string text;  // the unit id, or the key for SetSdkKey

    friend bool operator==(const Call&, const Call&) = default;
  };

  void SetSdkKey(std::string sdkKey) override {
    _calls.push_back({CallKind::SetSdkKey, {}, std::move(sdkKey)});
  }
  void SetMuted(bool muted) override {
    _muted = muted;
    _calls.push_back({CallKind::SetMuted, {}, {}});
  }
  void Initialize(std::function<void()> onInitialized) override {
    _calls.push_back({CallKind::Initialize, {}, {}});
    _onInitialized = std::move(onInitialized);
  }
  void Load(AdFormat format, const std::string& unitId) override {
    RequireFullScreen(format);
    _calls.push_back({CallKind::Load, format, unitId});
  }
  bool IsReady(AdFormat format, const std::string& unitId) const override {
    RequireFullScreen(format);
    return _ready.contains({format, unitId});
  }
  void Show(AdFormat format, const std::string& unitId) override {
    RequireFullScreen(format);
    _calls.push_back({CallKind::Show, format, unitId});
    _ready.erase({format, unitId});
  }
  void CreateBanner(const std::string& unitId, BannerPosition position) override {
    _bannerPosition = position;
    _calls.push_back({CallKind::CreateBanner, AdFormat::Banner, unitId});
  }
  void SetBannerBackgroundColor(const std::string& unitId, Color color) override {
    _bannerBackground = color;
    _calls.push_back({CallKind::SetBannerBackgroundColor, AdFormat::Banner, unitId});
  }
  void ShowBanner(const std::string& unitId) override {
    _calls.push_back({CallKind::ShowBanner, AdFormat::Banner, unitId});
  }

  // Reports the service initialised.
  void FinishInitialize() {
    std::function<void()> finish = std::exchange(_onInitialized, {});
    if (!finish) throw std::logic_error("no initialisation is waiting");
    finish();
  }
  // Makes the unit ready without an event (as if loaded earlier), or not ready.
  void SetReady(AdFormat format, const std::string& unitId, bool ready) {
    if (ready) {
      _ready.insert({format, unitId});
    } else {
      _ready.erase({format, unitId});
    }
  }
  // Finishes a load: ready and Loaded on success, LoadFailed with errorCode otherwise.
  void FinishLoad(AdFormat format, const std::string& unitId, bool succeeded,
                  int errorCode = AdErrorCode::NoFill) {
    if (succeeded) {
      _ready.insert({format, unitId});
      Raise({format, AdEventKind::Loaded, unitId, 0});
    } else {
      Raise({format, AdEventKind::LoadFailed, unitId, errorCode});
    }
  }
  // Delivers any other event of a unit now.
  void Deliver(AdFormat format, AdEventKind kind, const std::string& unitId, int errorCode = 0) {
    Raise({format, kind, unitId, errorCode});
  }

  // Every call so far, in order.
  const std::vector<Call>& Calls() const { return _calls; }
  // How many calls of a kind were made for a format.
  int CountOf(CallKind kind, AdFormat format) const {
    int count = 0;
    for (const Call& call : _calls) count += call.kind == kind && call.format == format ? 1 : 0;
    return count;
  }
  // What the manager last set: muting, the banner's position and its background colour.
  bool IsMuted() const { return _muted; }
  BannerPosition GetBannerPosition() const { return _bannerPosition; }
  Color GetBannerBackground() const { return _bannerBackground; }

 private:
  std::vector<Call> _calls;
  std::set<std::pair<AdFormat, std::string>> _ready;
  std::function<void()> _onInitialized;
  bool _muted = true;
  BannerPosition _bannerPosition = BannerPosition::TopCenter;
  Color _bannerBackground{1, 1, 1, 1};
};

}  // namespace engine::services
