/*
 * Drives the settings panel and keeps its three switches in step with what they control. Sound is
 * bound to the view model, so a change made elsewhere also redraws the switches; vibration and
 * fullscreen are read on demand, so their handlers and Open call ShowSwitches themselves.
 */
#include "game/Views/SettingsView.h"

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

void SettingsView::Start() {
  AddDisposables(DataContext()->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    // Leaving the title closes the panel, but returning does not reopen it; only Open does.
    if (state != Enums::SceneStateType::Title) ScreenContent::SetActive(panel, false);
  }),
                 DataContext()->IsAudioOn()->Subscribe([this](bool) { ShowSwitches(); }));
}

void SettingsView::Open() {
  ScreenContent::SetActive(panel, true);
  ShowSwitches();
}

bool SettingsView::IsOpen() const {
  return panel && panel->IsActiveSelf();
}

void SettingsView::OnCloseButtonPushed() {
  if (audioManager) audioManager->PlayBack();
  ScreenContent::SetActive(panel, false);
}

void SettingsView::OnSoundButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  const auto isAudioOn = DataContext()->IsAudioOn();
  // No redraw is needed here: the IsAudioOn subscription made in Start does it.
  isAudioOn->SetValue(!isAudioOn->Value());
}

void SettingsView::OnVibrationButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  if (vibrationMute) vibrationMute->PushedMute();
  ShowSwitches();
}

void SettingsView::OnFullscreenButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  Common::Utils::HapticUtil::Transient(0.8f, 0.8f);
  if (auto* application = GetScene().TryLocate<engine::app::Application>()) {
    application->SetFullscreen(!application->IsFullscreen());
  }
  ShowSwitches();
}

void SettingsView::ShowSwitches() {
  Show(soundSwitch, DataContext()->IsAudioOn()->Value());
  // The flag is inverted, as the switch shows vibration rather than mute; with no vibrationMute
  // set it reads ON.
  Show(vibrationSwitch, !vibrationMute || !vibrationMute->isMute);
  Show(fullscreenSwitch, IsFullscreen());
}

void SettingsView::Show(const Switch& target, bool on) {
  if (target.face) target.face->SetColor(on ? OnColor : OffColor);
  if (target.stateText) target.stateText->SetText(on ? "ON" : "OFF");
}

bool SettingsView::IsFullscreen() const {
  const auto* application = GetScene().TryLocate<engine::app::Application>();
  return application && application->IsFullscreen();
}

}  // namespace Brindle::Views
