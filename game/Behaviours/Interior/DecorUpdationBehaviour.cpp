/*
 * Keeps the store's decorations in step with the decor level. A level selects a master data row,
 * the row names one template per category, and a changed name removes the category's old object
 * and queues the new one in a shared buffer. The next Update empties that buffer in one go,
 * creating the objects hidden and revealing them one after another while the interior camera
 * visits each. Start must fill the template dictionaries before it subscribes, since names are
 * resolved through them. The goods level, not the decor level, decides where the pennants and
 * pictures hang.
 */
#include "game/Behaviours/Interior/DecorUpdationBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "game/Behaviours/Interior/ScalePop.h"
#include "game/Behaviours/Interior/UpdationRow.h"
#include "game/Constants/Values.h"
#include "game/Extensions/SceneObjectExtensions.h"

namespace Brindle::Behaviours {

namespace {

using Decor = Schemas::DecorUpdationMasterDataSchema;
using Self = DecorUpdationBehaviour;
using engine::Vector3;

// Objects made this early are the store's look at launch: no animation, no camera visit.
constexpr float LaunchMoment = 0.1f;
// Wider than the camera's default maxFOV of 90, which works because LookAt does not clamp to the
// zoom limits.
constexpr float VisitFieldOfView = 115;
constexpr float FirstVisitHold = 1;
constexpr float LaterVisitHold = 2;
// RevealDelay and the tail together set how long one decoration occupies the sequence: 0.2 + 0.9 =
// 1.1 seconds for the first and 0.2 + 1.9 = 2.1 for a later one, each 0.1 longer than the matching
// hold. The camera's focus-in time is not part of these sums, so changing it shifts the reveal
// relative to the camera's arrival.
constexpr float RevealDelay = 0.2f;
constexpr float FirstRevealTail = 0.9f;
constexpr float LaterRevealTail = 1.9f;
// Compared exactly with the Wall value of the goods row; with a different text the pennants and
// pictures stay at the origin.
constexpr std::string_view FarWallName = "Wall1";

}  // namespace

// Each row ties together everything one category needs through member pointers, so Start and
// OnPrefabNameChanged can treat the categories alike. A new category needs a row here, a larger
// array size and its own getter; a size larger than the number of rows would leave null member
// pointers that Start then follows. The row order is also the order of subscription, which
// influences the order in which decorations queued together are revealed.
const std::array<Self::Category, 19> Self::Categories = {{
    {&Decor::DustBox, &Self::dustBoxParentTransform, &Self::dustBoxPrefabs, &Self::_dustBoxPrefabDictionary,
     &Self::DustBoxPrefabName},
    {&Decor::Boards, &Self::boardsParentTransform, &Self::boardsPrefabs, &Self::_boardsPrefabDictionary,
     &Self::BoardsPrefabName},
    {&Decor::PennantsAndPictures, &Self::pennantsAndPicturesParentTransform,
     &Self::pennantsAndPicturesPrefabs, &Self::_pennantsAndPicturesPrefabDictionary,
     &Self::PennantsAndPicturesPrefabName},
    {&Decor::Clock, &Self::clockParentTransform, &Self::clockPrefabs, &Self::_clockPrefabDictionary,
     &Self::ClockPrefabName},
    {&Decor::Lights, &Self::lightsParentTransform, &Self::lightsPrefabs, &Self::_lightsPrefabDictionary,
     &Self::LightsPrefabName},
    {&Decor::FlagsAndFans, &Self::flagsAndFansParentTransform, &Self::flagsAndFansPrefabs,
     &Self::_flagsAndFansPrefabDictionary, &Self::FlagsAndFansPrefabName},
    {&Decor::Plants, &Self::plantsParentTransform, &Self::plantsPrefabs, &Self::_plantsPrefabDictionary,
     &Self::PlantsPrefabName},
    {&Decor::ArcadeGames1, &Self::arcadeGames1ParentTransform, &Self::arcadeGames1Prefabs,
     &Self::_arcadeGames1PrefabDictionary, &Self::ArcadeGames1PrefabName},
    {&Decor::ArcadeGames2, &Self::arcadeGames2ParentTransform, &Self::arcadeGames2Prefabs,
     &Self::_arcadeGames2PrefabDictionary, &Self::ArcadeGames2PrefabName},
    {&Decor::ArcadeGames3, &Self::arcadeGames3ParentTransform, &Self::arcadeGames3Prefabs,
     &Self::_arcadeGames3PrefabDictionary, &Self::ArcadeGames3PrefabName},
    {&Decor::ArcadeGames4, &Self::arcadeGames4ParentTransform, &Self::arcadeGames4Prefabs,
     &Self::_arcadeGames4PrefabDictionary, &Self::ArcadeGames4PrefabName},
    {&Decor::ArcadeGames5, &Self::arcadeGames5ParentTransform, &Self::arcadeGames5Prefabs,
     &Self::_arcadeGames5PrefabDictionary, &Self::ArcadeGames5PrefabName},
    {&Decor::Billiards, &Self::billiardsParentTransform, &Self::billiardsPrefabs,
     &Self::_billiardsPrefabDictionary, &Self::BilliardsPrefabName},
    {&Decor::Animals, &Self::animalsParentTransform, &Self::animalsPrefabs, &Self::_animalsPrefabDictionary,
     &Self::AnimalsPrefabName},
    {&Decor::Stands, &Self::standsParentTransform, &Self::standsPrefabs, &Self::_standsPrefabDictionary,
     &Self::StandsPrefabName},
    {&Decor::Benches, &Self::benchesParentTransform, &Self::benchesPrefabs, &Self::_benchesPrefabDictionary,
     &Self::BenchesPrefabName},
    {&Decor::TablesAndChairs1, &Self::tablesAndChairs1ParentTransform, &Self::tablesAndChairs1Prefabs,
     &Self::_tablesAndChairs1PrefabDictionary, &Self::TablesAndChairs1PrefabName},
    {&Decor::TablesAndChairs2, &Self::tablesAndChairs2ParentTransform, &Self::tablesAndChairs2Prefabs,
     &Self::_tablesAndChairs2PrefabDictionary, &Self::TablesAndChairs2PrefabName},
    {&Decor::TablesAndChairs3, &Self::tablesAndChairs3ParentTransform, &Self::tablesAndChairs3Prefabs,
     &Self::_tablesAndChairs3PrefabDictionary, &Self::TablesAndChairs3PrefabName},
}};

// This getter and its siblings below differ only in the row field and the name they pass on. The
// field is written both here and in the Categories row, and the two have to agree.
DecorUpdationBehaviour::Name DecorUpdationBehaviour::DustBoxPrefabName() {
  return LazyDecorRORP(&Decor::DustBox, "DustBoxPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::BoardsPrefabName() {
  return LazyDecorRORP(&Decor::Boards, "BoardsPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::PennantsAndPicturesPrefabName() {
  return LazyDecorRORP(&Decor::PennantsAndPictures, "PennantsAndPicturesPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::ClockPrefabName() {
  return LazyDecorRORP(&Decor::Clock, "ClockPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::LightsPrefabName() {
  return LazyDecorRORP(&Decor::Lights, "LightsPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::FlagsAndFansPrefabName() {
  return LazyDecorRORP(&Decor::FlagsAndFans, "FlagsAndFansPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::PlantsPrefabName() {
  return LazyDecorRORP(&Decor::Plants, "PlantsPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::ArcadeGames1PrefabName() {
  return LazyDecorRORP(&Decor::ArcadeGames1, "ArcadeGames1PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::ArcadeGames2PrefabName() {
  return LazyDecorRORP(&Decor::ArcadeGames2, "ArcadeGames2PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::ArcadeGames3PrefabName() {
  return LazyDecorRORP(&Decor::ArcadeGames3, "ArcadeGames3PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::ArcadeGames4PrefabName() {
  return LazyDecorRORP(&Decor::ArcadeGames4, "ArcadeGames4PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::ArcadeGames5PrefabName() {
  return LazyDecorRORP(&Decor::ArcadeGames5, "ArcadeGames5PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::BilliardsPrefabName() {
  return LazyDecorRORP(&Decor::Billiards, "BilliardsPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::AnimalsPrefabName() {
  return LazyDecorRORP(&Decor::Animals, "AnimalsPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::StandsPrefabName() {
  return LazyDecorRORP(&Decor::Stands, "StandsPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::BenchesPrefabName() {
  return LazyDecorRORP(&Decor::Benches, "BenchesPrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::TablesAndChairs1PrefabName() {
  return LazyDecorRORP(&Decor::TablesAndChairs1, "TablesAndChairs1PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::TablesAndChairs2PrefabName() {
  return LazyDecorRORP(&Decor::TablesAndChairs2, "TablesAndChairs2PrefabName");
}

DecorUpdationBehaviour::Name DecorUpdationBehaviour::TablesAndChairs3PrefabName() {
  return LazyDecorRORP(&Decor::TablesAndChairs3, "TablesAndChairs3PrefabName");
}

// Turns the stream of levels into a stream of template names for one column of the decor table.
// The member pointer picks the column, so one body serves all the categories.
DecorUpdationBehaviour::Name DecorUpdationBehaviour::LazyDecorRORP(std::string Decor::*selector,
                                                                   std::string_view propertyName) {
  return LazyRORPFrom<std::string>(propertyName, [this, selector] {
    // The table is fetched once, when the stream is built, and captured by the selector; later
    // levels are looked up in that same table.
    auto table = masterDataManager->CurrentMasterData();
    return interiorUpdationLevelManager->DecorLevel()
        ->AsObservable()
        .Select([table, selector](std::int32_t level) {
          return UpdationRowAt(table->DecorUpdation(), level).*selector;
        })
        .DistinctUntilChanged();
  });
}

void DecorUpdationBehaviour::Start() {
  // All dictionaries are filled in a loop of their own before the first subscription, because a
  // subscription may deliver the current name immediately and OnPrefabNameChanged looks it up at
  // once.
  for (const Category& category : Categories) {
    PrefabDictionary& dictionary = this->*category.Dictionary;
    for (const engine::Template& prefab : this->*category.PrefabList) {
      // Names are the lookup keys, and emplace keeps the earlier entry, so a second template of
      // the same name could never be chosen. Equal names in different categories do not clash, as
      // each has its own dictionary.
      if (!dictionary.emplace(prefab.name, prefab).second) {
        throw std::invalid_argument("Two decoration templates of one category are named \"" + prefab.name +
                                    "\".");
      }
    }
  }
  for (const Category& category : Categories) {
    // Capturing the category by reference works because Categories is static and outlives the
    // subscriptions.
    AddDisposable((this->*category.PrefabName)()->Subscribe(
        [this, &category](const std::string& prefabName) { OnPrefabNameChanged(category, prefabName); }));
  }
  auto table = masterDataManager->CurrentMasterData();
  auto onWall1 = LazyRORPFrom<bool>("IsPennantsAndPicturesOnWall1", [this, table] {
    return interiorUpdationLevelManager->GoodsLevel()
        ->AsObservable()
        .Select([table](std::int32_t level) {
          return UpdationRowAt(table->GoodsUpdation(), level).Wall == FarWallName;
        })
        .DistinctUntilChanged();
  });
  // Creation waits for Update, so a place delivered during this subscription is already set when
  // the first decorations are built and their focus points measured in world space.
  AddDisposable(onWall1->Subscribe([this](bool isOnWall1) { PlacePennantsAndPictures(isOnWall1); }));
}

// Waiting for the frame gathers the changes of several categories, such as those of one level
// gain, into a single sequence; handled one by one they would compete for the camera.
void DecorUpdationBehaviour::Update() {
  if (!_instantiationBuffer.empty()) InstantiateAndLookAt();
}

// Empties the category first, then queues the named template. A name that is not in the dictionary
// therefore leaves the category bare, and a category without a parent object is skipped
// altogether.
void DecorUpdationBehaviour::OnPrefabNameChanged(const Category& category, const std::string& prefabName) {
  const engine::Ref<engine::GameObject>& parent = this->*category.Parent;
  if (!parent) return;
  // Hiding comes first so the old decoration disappears now, even if its removal waits for the end
  // of the frame.
  for (engine::GameObject* child : Extensions::GetChildren(*parent)) child->SetActive(false);
  Extensions::DestroyChildren(*parent);
  // A decoration still waiting from an earlier change of this category is replaced, not added.
  std::erase_if(_instantiationBuffer,
                [&](const PendingInstantiation& pending) { return pending.Parent == parent; });
  const PrefabDictionary& dictionary = this->*category.Dictionary;
  if (const auto found = dictionary.find(prefabName); found != dictionary.end()) {
    _instantiationBuffer.push_back({found->second, parent});
  }
}

// Sets a world position, so offsets of objects above the parent do not add to it. Decorations
// already hanging there move along as its children.
void DecorUpdationBehaviour::PlacePennantsAndPictures(bool onWall1) {
  if (!pennantsAndPicturesParentTransform) return;
  const Vector3 place =
      onWall1 ? Vector3(0, 0, -Constants::Values::InteriorWall1Wall2Distance) : Vector3(0, 0, 0);
  pennantsAndPicturesParentTransform->GetTransform().SetPosition(place);
}

void DecorUpdationBehaviour::InstantiateAndLookAt() {
  engine::tween::Sequence reveals = engine::tween::Sequence::Create(GetScene());
  // One decision for the whole batch. After LaunchMoment but within the first second of game time,
  // decorations still pop in, but LookAt ignores the visit.
  const bool atLaunch = GetTime().time() < LaunchMoment;
  for (std::size_t index = 0; index < _instantiationBuffer.size(); ++index) {
    const PendingInstantiation& pending = _instantiationBuffer[index];
    // The parent may have been destroyed between the change of name and this frame.
    if (!pending.Parent) continue;
    engine::GameObject& instance = GetScene().Instantiate(pending.Prefab, &pending.Parent->GetTransform());
    instance.GetTransform().SetLocalPosition({0, 0, 0});
    instance.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // Measured after the local position and rotation are reset, because the parts' world positions
    // depend on both.
    const Vector3 focus = FocusPointOf(instance);
    // Hidden in the same call that creates it, so the decoration is not seen before its reveal.
    instance.SetActive(false);
    if (atLaunch) {
      instance.SetActive(true);
      continue;
    }
    const bool first = index == 0;
    // The callbacks run after this method has returned, so they take copies and object references
    // that can be tested for a vanished target. They must not capture pending, whose buffer is
    // cleared below.
    const engine::Ref<ControllableCameraBehaviour> camera = interiorUpdationCamera;
    const engine::Ref<engine::GameObject> revealed(&instance);
    // With two decorations the first visit starts at 0 and its reveal at 0.2, the second visit at
    // 1.1 and its reveal at 1.3, and the sequence ends at 3.2 seconds.
    reveals
        .AppendCallback([camera, focus, first] {
          if (camera) {
            // A new visit cancels one still running, so the camera can go straight on to the next
            // decoration without first returning to its starting view.
            camera->LookAt(focus, VisitFieldOfView, Constants::Values::InteriorUpdationCameraFocusInDuration,
                           first ? FirstVisitHold : LaterVisitHold,
                           Constants::Values::InteriorUpdationCameraFocusOutDuration);
          }
        })
        .AppendInterval(RevealDelay)
        .AppendCallback([revealed] {
          // Another level change may have removed the decoration while its reveal was waiting.
          if (!revealed) return;
          revealed->SetActive(true);
          // The pop plays on the children rather than the root, so each part scales about its own
          // origin.
          for (engine::GameObject* part : Extensions::GetChildren(*revealed))
            PlayScalePop(part->GetTransform());
        })
        .AppendInterval(first ? FirstRevealTail : LaterRevealTail);
  }
  reveals.SetTarget(engine::Ref<engine::Object>(&GetGameObject()));
  _instantiationBuffer.clear();
}

// Averages the parts' world positions with weights of one over the squared distance to the eye, so
// near parts draw the view more than far ones. For two parts straight ahead at distances 1 and 2
// the weights are 1 and 0.25, and the focus lies at (1 + 0.5) / 1.25 = 1.2 instead of the midpoint
// 1.5.
engine::Vector3 DecorUpdationBehaviour::FocusPointOf(const engine::GameObject& instance) const {
  const std::vector<engine::GameObject*> parts = Extensions::GetChildren(instance);
  if (parts.empty()) {
    // An authoring fault, but the decoration still shows: the camera looks at its place instead.
    engine::Log::Error("The decoration template \"" + instance.GetName() + "\" has no parts to look at.");
    return instance.GetTransform().GetPosition();
  }
  // Without a camera the distances are measured from this object, which still gives a usable
  // point.
  const Vector3 eye = interiorUpdationCamera && interiorUpdationCamera->targetCamera
                          ? interiorUpdationCamera->targetCamera->GetTransform().GetPosition()
                          : GetTransform().GetPosition();
  Vector3 weighted{0, 0, 0};
  float totalWeight = 0;
  for (const engine::GameObject* part : parts) {
    const Vector3 position = part->GetTransform().GetPosition();
    const Vector3 offset = position - eye;
    const float squaredDistance = glm::dot(offset, offset);
    // A part at the eye itself is where the camera looks.
    if (squaredDistance <= 0) return position;
    weighted += position / squaredDistance;
    totalWeight += 1 / squaredDistance;
  }
  // The list is not empty here and each weight added is positive, so the divisor cannot be zero.
  return weighted / totalWeight;
}

}  // namespace Brindle::Behaviours
