/*
 * Carries the wallpaper level to the material receivers through the message broker. MaterialName
 * builds all three name properties and differs only by table column; FollowMaterial handles all
 * three subscriptions and differs only by message type. Start sets these up, then adds two
 * announcements that do not depend on a name changing: one after a goods level change and one
 * shortly after launch.
 */
#include "game/Behaviours/Interior/WallpaperUpdationBehaviour.h"

#include "engine/rx/MessageBroker.h"
#include "game/Behaviours/Interior/UpdationRow.h"
#include "game/Constants/Values.h"
#include "game/MessageArgs/CeilMaterialChangeMessageArgs.h"
#include "game/MessageArgs/FloorMaterialChangeMessageArgs.h"
#include "game/MessageArgs/WallMaterialChangeMessageArgs.h"

namespace Brindle::Behaviours {

namespace {

using Row = Schemas::WallpaperUpdationMasterDataSchema;
using Values = Constants::Values;

constexpr float PublishDelay = 0.1f;
constexpr int LaunchAnnouncementFrames = 1;
constexpr float VisitFieldOfView = 115;

template <class Message>
void Publish(const std::string& materialName) {
  engine::rx::MessageBroker::Default().Publish(Message(materialName));
}

}  // namespace

WallpaperUpdationBehaviour::Name WallpaperUpdationBehaviour::WallMaterialName() {
  return MaterialName("WallMaterialName", &Row::Wall);
}

WallpaperUpdationBehaviour::Name WallpaperUpdationBehaviour::FloorMaterialName() {
  return MaterialName("FloorMaterialName", &Row::Floor);
}

WallpaperUpdationBehaviour::Name WallpaperUpdationBehaviour::CeilMaterialName() {
  return MaterialName("CeilMaterialName", &Row::Ceil);
}

WallpaperUpdationBehaviour::Name WallpaperUpdationBehaviour::MaterialName(std::string_view propertyName,
                                                                          std::string Row::*column) {
  // The table is fetched once, when the property is built. Two levels with the same floor, for
  // example, raise no floor change even if their walls differ.
  return LazyRORPFrom<std::string>(propertyName, [this, column] {
    auto table = masterDataManager->CurrentMasterData();
    return interiorUpdationLevelManager->WallpaperLevel()
        ->AsObservable()
        .Select([table, column](std::int32_t level) {
          return UpdationRowAt(table->WallpaperUpdation(), level).*column;
        })
        .DistinctUntilChanged();
  });
}

template <class Message>
void WallpaperUpdationBehaviour::FollowMaterial(const Name& materialName) {
  AddDisposable(materialName->Subscribe([this](const std::string& name) {
    // The name is copied into the callback, which runs 0.1 seconds later, while the camera is
    // called right away.
    DelayCoroutine(PublishDelay, [name] { Publish<Message>(name); });
    if (interiorUpdationCamera) {
      interiorUpdationCamera->LookAt(
          std::nullopt, VisitFieldOfView, Values::InteriorUpdationCameraFocusInDuration,
          Values::InteriorUpdationCameraFocusHoldDuration, Values::InteriorUpdationCameraFocusOutDuration);
    }
  }));
}

void WallpaperUpdationBehaviour::Start() {
  FollowMaterial<MessageArgs::WallMaterialChangeMessageArgs>(WallMaterialName());
  FollowMaterial<MessageArgs::FloorMaterialChangeMessageArgs>(FloorMaterialName());
  FollowMaterial<MessageArgs::CeilMaterialChangeMessageArgs>(CeilMaterialName());
  // An end wall a later goods level puts up starts in the first wallpaper; tell it the current one.
  AddDisposable(
      interiorUpdationLevelManager->GoodsLevel()->AsObservable().Skip(1).Subscribe([this](std::int32_t) {
        // The name is read when the delay ends, so a wallpaper change in the meantime is included.
        // Skipping the first value keeps the level delivered on subscribing from starting this.
        DelayCoroutine(PublishDelay, [this] {
          Publish<MessageArgs::WallMaterialChangeMessageArgs>(WallMaterialName()->Value());
        });
      }));
  // Published directly rather than through the properties, which stay silent while a name is
  // unchanged.
  DelayCoroutine(LaunchAnnouncementFrames, [this] {
    Publish<MessageArgs::WallMaterialChangeMessageArgs>(WallMaterialName()->Value());
    Publish<MessageArgs::FloorMaterialChangeMessageArgs>(FloorMaterialName()->Value());
    Publish<MessageArgs::CeilMaterialChangeMessageArgs>(CeilMaterialName()->Value());
  });
}

}  // namespace Brindle::Behaviours
