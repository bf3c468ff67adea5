/*
 * Plays a sorting board and a shelving board through taps, running each test on both. A test
 * starts from the title, where the goods are scattered, enters play, taps slots or boxes and
 * compares the layout, the held good, sounds and pulses with what they were before. Whole stages
 * are solved by a bot hooked into the scene's input, and the fixture counts the victories the
 * board reports. Several tests reset the board in the middle of its ending to check that nothing
 * left over from the old round reaches the new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "BoardScene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/rx/MessageBroker.h"
#include "game/Automation/SortingStrategy.h"
#include "game/Constants/Layers.h"
#include "game/Constants/Values.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MessageArgs/ShowPraiseMessageArgs.h"
#include "game/Scene/ShelvingBuilder.h"
#include "game/Scene/SortingBuilder.h"

namespace sorting {
namespace {

using Brindle::Enums::SceneStateType;
using State = BoardScene::Manager::SortingState;

// The limit for a bot to solve a stage: 7200 frames, or two minutes at 60 frames a second.
constexpr int StageFrames = 60 * 120;

// What differs between the two boards; the tests take these values from here and share the rest.
struct Board {
  const char* name;
  int stage;  // a stage of the kind in group "MasterDataM"
  const char* objectName;
  std::size_t slotsPerBox;
  // Where the praise appears: at the hand when true, at the good put down last when false.
  bool praiseAtHand;
};

// gtest prints a parameter through this operator, so a failure names the board instead of dumping
// its bytes.
std::ostream& operator<<(std::ostream& out, const Board& board) {
  return out << board.name;
}

const Board SortingBoard{"Sorting", 9, Brindle::Scene::SortingBuilder::ObjectName, 4, true};
const Board ShelvingBoard{"Shelving", 13, Brindle::Scene::ShelvingBuilder::ObjectName, 3, false};

// A transient pulse: intensity and sharpness.
using Pulse = std::pair<float, float>;
// The two differ in sharpness alone, so a test can tell picking up from landing.
const Pulse PickPulse{0.85f, 0};
const Pulse LandingPulse{0.85f, 0.3f};

class BoardPlayTest : public testing::TestWithParam<Board> {
 protected:
  BoardPlayTest() : scene(GetParam().stage) {}

  // The state is checked on both sides of the start, and one frame is enough to reach
  // WaitForInput. The helper returns void because gtest's ASSERT macros need it.
  void StartPlay() {
    ASSERT_EQ(scene.SceneState(), SceneStateType::Title);
    scene.managers.application->StartInGame();
    scene.Frame();
    ASSERT_EQ(Board().State()->Value(), State::WaitForInput);
  }
  // Inside the fixture this name hides the struct Board. It asks the scene for the manager on each
  // call instead of keeping a reference.
  BoardScene::Manager& Board() { return scene.Current(); }
  // Walks box by box in the board's own order and gives null when no slot matches.
  engine::GameObject* FirstSlot(bool filled) {
    for (const auto& slots : Board().AllSlots()) {
      for (const auto& slot : slots) {
        if ((BoardScene::GoodIn(*slot) != nullptr) == filled) return slot.Get();
      }
    }
    return nullptr;
  }
  void PlayWithBot() {
    // The input handler shares ownership of the bot, which therefore outlives this function. It
    // acts during play only, so a test that restarts the board afterwards has to clear the handler
    // itself.
    auto bot = std::make_shared<Brindle::Automation::SortingStrategy>(GetParam().objectName);
    scene.onInput = [this, bot](engine::input::Input& input) {
      if (scene.SceneState() == SceneStateType::InGame) bot->Act(scene.GetScene(), input);
    };
  }
  int CountVictories() const { return victories; }
  // The transient haptic pulses since the first n calls.
  std::vector<Pulse> Pulses(std::size_t n) const {
    std::vector<Pulse> pulses;
    const auto& calls = scene.haptics.Calls();
    for (std::size_t i = n; i < calls.size(); ++i) {
      if (calls[i].kind == engine::services::FakeHaptics::Kind::Transient)
        pulses.push_back({calls[i].intensity, calls[i].sharpness});
    }
    return pulses;
  }

  BoardScene scene;
  int victories = 0;
  // Declared after scene and victories because its initialiser needs the first and its callback
  // writes the second.
  engine::rx::Subscription victorySubscription =
      scene.Current().OnVictoried().Subscribe([this](const engine::rx::Unit&) { ++victories; });
};

TEST_P(BoardPlayTest, TheTitleScattersThreeKindsSoThatNoBoxStartsSorted) {
  const std::size_t perBox = GetParam().slotsPerBox;
  ASSERT_EQ(Board().SlotsPerBox(), perBox);
  std::set<std::string> kindsSeen;
  // The first round checks the title the launch came up with; the other 39 check a reset.
  for (int reset = 0; reset < 40; ++reset) {
    if (reset > 0) {
      Board().StartTitle();
      scene.Frame();
    }
    std::map<std::string, std::size_t> counts;
    for (const std::string& name : scene.Layout()) {
      // An empty name is a free slot. The rest must be three kinds with one box's worth each: 12
      // goods at 4 slots a box, 9 at 3.
      if (!name.empty()) ++counts[name];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) {
      EXPECT_EQ(count, perBox) << name;
      kindsSeen.insert(name);
    }
    EXPECT_EQ(Board().SortedCount()->Value(), 0);
    for (const auto& mark : Board().checkMarks) EXPECT_FALSE(mark->IsActiveSelf());
    EXPECT_EQ(scene.Held(), nullptr);
    EXPECT_FALSE(Board().animationFinger->IsActiveSelf());
  }
  EXPECT_GT(kindsSeen.size(), 3u) << "each title draws its kinds anew";
  EXPECT_EQ(Board().State()->Value(), State::BeforeInGame);
}

TEST_P(BoardPlayTest, TappingAFilledSlotPicksItsGoodUpAndHidesTheFinger) {
  StartPlay();
  EXPECT_TRUE(Board().animationFinger->IsActiveSelf());
  engine::GameObject* slot = FirstSlot(true);
  // Kept before the tap, since the slot is empty afterwards.
  engine::GameObject* good = BoardScene::GoodIn(*slot);
  const auto playsBefore = scene.Audio().Plays().size();
  const auto pulsesBefore = scene.haptics.Calls().size();
  scene.Tap(*slot);
  EXPECT_EQ(scene.Held(), good);
  EXPECT_EQ(Pulses(pulsesBefore), (std::vector<Pulse>{PickPulse})) << "one pulse, none on landing";
  EXPECT_EQ(BoardScene::GoodIn(*slot), nullptr);
  EXPECT_FALSE(Board().animationFinger->IsActiveSelf());
  EXPECT_EQ(scene.Audio().Plays().size(), playsBefore + 1);
  // By the time Tap returns the move must have finished, so the good is already at the hand.
  const engine::Vector3 offset =
      good->GetTransform().GetPosition() - Board().holdingTransform->GetTransform().GetPosition();
  EXPECT_LT(glm::length(offset), 1e-3f) << "the good has moved to the hand";
}

TEST_P(BoardPlayTest, TappingAnEmptySlotWithNothingHeldDoesNothing) {
  StartPlay();
  const auto before = scene.Layout();
  const auto playsBefore = scene.Audio().Plays().size();
  scene.Tap(*FirstSlot(false));
  EXPECT_EQ(scene.Layout(), before);
  EXPECT_EQ(scene.Held(), nullptr);
  // A tap without effect is not a first move, so the finger keeps showing.
  EXPECT_TRUE(Board().animationFinger->IsActiveSelf());
  EXPECT_EQ(scene.Audio().Plays().size(), playsBefore);
  EXPECT_EQ(Board().State()->Value(), State::WaitForInput);
}

TEST_P(BoardPlayTest, TappingAnOccupiedSlotWhileHoldingSwapsTheGoods) {
  StartPlay();
  engine::GameObject* from = FirstSlot(true);
  engine::GameObject* held = BoardScene::GoodIn(*from);
  engine::GameObject* to = nullptr;
  for (const auto& slots : Board().AllSlots()) {
    for (const auto& slot : slots) {
      engine::GameObject* good = BoardScene::GoodIn(*slot);
      // Takes the first good of another kind. That also rules out the slot being picked from,
      // whose good has the same name.
      if (!to && good && good->GetName() != held->GetName()) to = slot.Get();
    }
  }
  ASSERT_NE(to, nullptr);
  engine::GameObject* other = BoardScene::GoodIn(*to);
  scene.Tap(*from);
  ASSERT_EQ(scene.Held(), held);
  const auto pulsesBefore = scene.haptics.Calls().size();
  scene.Tap(*to);
  // The swap is felt as the other good being picked up first and the held one landing after it.
  EXPECT_EQ(Pulses(pulsesBefore), (std::vector<Pulse>{PickPulse, LandingPulse}));
  EXPECT_EQ(BoardScene::GoodIn(*to), held);
  EXPECT_EQ(scene.Held(), other);
  EXPECT_LT(glm::length(held->GetTransform().GetPosition() - to->GetTransform().GetPosition()), 1e-3f);
  EXPECT_LT(glm::length(other->GetTransform().GetPosition() -
                        Board().holdingTransform->GetTransform().GetPosition()),
            1e-3f);
}

TEST_P(BoardPlayTest, TappingABoxFillsItsFirstFreeSlotAndAFullBoxTakesNothing) {
  StartPlay();
  // The last box is in the front row, with its front turned to the camera.
  const auto& all = Board().AllSlots();
  const std::size_t open = all.size() - 1;
  // Searches either the open box or the others for the first filled or free slot. It reads the
  // board on each call, so the answer follows the taps made so far.
  const auto slotWhere = [&](bool inOpenBox, bool filled) -> engine::GameObject* {
    for (std::size_t b = 0; b < all.size(); ++b) {
      for (const auto& slot : all[b]) {
        if ((b == open) == inOpenBox && (BoardScene::GoodIn(*slot) != nullptr) == filled) return slot.Get();
      }
    }
    return nullptr;
  };
  // The scatter may have filled the open box; then its first good is moved elsewhere to make room.
  if (!slotWhere(true, false)) {
    scene.Tap(*all[open][0]);
    scene.Tap(*slotWhere(false, false));
  }
  // Looked up after that move, or it could be null or out of date.
  engine::GameObject* firstFree = slotWhere(true, false);
  scene.Tap(*slotWhere(false, true));
  engine::GameObject* held = scene.Held();
  ASSERT_NE(held, nullptr);
  const auto playsBefore = scene.Audio().Plays().size();
  scene.TapBox(*Board().boxes[open]);
  EXPECT_EQ(BoardScene::GoodIn(*firstFree), held);
  EXPECT_EQ(scene.Held(), nullptr);
  EXPECT_EQ(scene.Audio().Plays().size(), playsBefore + 1);

  // Fill that box up, then offer it one more good.
  for (int fill = 0; fill < 4; ++fill) {
    scene.Tap(*slotWhere(false, true));
    if (!slotWhere(true, false)) break;
    scene.TapBox(*Board().boxes[open]);
  }
  ASSERT_NE(scene.Held(), nullptr);
  const auto layout = scene.Layout();
  const auto playsBeforeFull = scene.Audio().Plays().size();
  scene.TapBox(*Board().boxes[open]);
  EXPECT_NE(scene.Held(), nullptr) << "a full box takes nothing";
  EXPECT_EQ(scene.Layout(), layout);
  EXPECT_EQ(scene.Audio().Plays().size(), playsBeforeFull) << "and makes no sound";
}

TEST_P(BoardPlayTest, AGoodsOwnColliderDoesNotHideItsSlotFromATap) {
  StartPlay();
  engine::GameObject* slot = FirstSlot(true);
  engine::GameObject* good = BoardScene::GoodIn(*slot);
  const auto colliders = good->GetComponentsInChildren<engine::physics::Collider>();
  ASSERT_FALSE(colliders.empty()) << "the goods keep their colliders";
  // The colliders stay on and on the item layer, so the tap has to find the slot in spite of them.
  for (const auto* collider : colliders) {
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_EQ(collider->GetGameObject().GetLayer(), Brindle::Constants::Layers::Item());
  }
  // The middle of the good's body, in front of the slot's collider as the camera sees it.
  scene.TapAtWorld(good->FindChild("Body")->GetTransform().GetPosition());
  EXPECT_EQ(scene.Held(), good);
}

TEST_P(BoardPlayTest, RealTapsSolveTheStageForOneVictoryWithThreeStarsAndTheThirdPay) {
  StartPlay();
  PlayWithBot();
  ASSERT_TRUE(
      scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, StageFrames));
  // Extra frames after the result give a second victory time to show itself.
  scene.Frames(60);
  EXPECT_EQ(CountVictories(), 1);
  EXPECT_EQ(Board().State()->Value(), State::Finished);
  EXPECT_TRUE(Board().confetti->IsActiveSelf());
  EXPECT_EQ(Board().SortedCount()->Value(), 3);
  EXPECT_EQ(std::count_if(Board().checkMarks.begin(), Board().checkMarks.end(),
                          [](const auto& mark) { return mark->IsActiveSelf(); }),
            3);
  EXPECT_EQ(Board().StarCount()->Value(), 3);
  EXPECT_EQ(Board().Pay()->Value(), scene.managers.masterData->CurrentStage()->Value()->Pay3());
}

// A quick player leaves the result at once, and the next stage is of the same kind.
TEST_P(BoardPlayTest, AReplayStartedRightAfterTheVictoryIsNotWonWithoutAMove) {
  StartPlay();
  PlayWithBot();
  ASSERT_TRUE(scene.RunUntil([&] { return CountVictories() == 1; }, StageFrames));
  scene.onInput = nullptr;
  // The board is restarted directly, with the bot gone, so any further victory could come only
  // from the finished round.
  Board().StartTitle();
  Board().StartInGame();
  scene.Frames(90);
  EXPECT_EQ(CountVictories(), 1);
  EXPECT_EQ(Board().State()->Value(), State::WaitForInput);
  EXPECT_FALSE(Board().confetti->IsActiveSelf());
}

TEST_P(BoardPlayTest, ATitleResetWhileFinishingCancelsThePendingSwitch) {
  StartPlay();
  PlayWithBot();
  ASSERT_TRUE(
      scene.RunUntil([&] { return Board().State()->Value() == State::BeforeFinishing; }, StageFrames));
  scene.onInput = nullptr;
  // A few frames into the half second before Finishing.
  scene.Frames(10);
  // The reset must fall before the switch to Finishing, or the test would have nothing pending to
  // cancel.
  ASSERT_EQ(Board().State()->Value(), State::BeforeFinishing);
  Board().StartTitle();
  Board().StartInGame();
  scene.Frames(90);
  // No victory at all: the board had not reported one by BeforeFinishing, and the reset drops it.
  EXPECT_EQ(CountVictories(), 0);
  EXPECT_EQ(Board().State()->Value(), State::WaitForInput);
}

// Sorts one box by hand: the box holding most of some kind, clearing other goods out to free slots.
TEST_P(BoardPlayTest, SortingABoxShowsItsCheckMarkAtOnceAndThePraiseLater) {
  StartPlay();
  const auto& all = Board().AllSlots();
  // Counts goods by kind and box together, so the largest entry names both the kind to collect and
  // the box that needs the fewest moves.
  std::map<std::pair<std::string, std::size_t>, int> counts;
  for (std::size_t b = 0; b < all.size(); ++b) {
    for (const auto& slot : all[b]) {
      if (auto* good = BoardScene::GoodIn(*slot)) ++counts[{good->GetName(), b}];
    }
  }
  const auto best = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  const std::string kind = best->first.first;
  const std::size_t box = best->first.second;
  const auto freeSlotOutside = [&]() -> engine::GameObject* {
    for (std::size_t b = 0; b < all.size(); ++b) {
      for (const auto& slot : all[b]) {
        if (b != box && !BoardScene::GoodIn(*slot)) return slot.Get();
      }
    }
    return nullptr;
  };
  const auto kindOutside = [&]() -> engine::GameObject* {
    for (std::size_t b = 0; b < all.size(); ++b) {
      for (const auto& slot : all[b]) {
        auto* good = BoardScene::GoodIn(*slot);
        if (b != box && good && good->GetName() == kind) return slot.Get();
      }
    }
    return nullptr;
  };

  std::vector<std::pair<float, Brindle::MessageArgs::ShowPraiseMessageArgs>> praises;
  auto praiseSubscription =
      engine::rx::MessageBroker::Default().Receive<Brindle::MessageArgs::ShowPraiseMessageArgs>().Subscribe(
          [&](const auto& message) { praises.emplace_back(scene.GetScene().GetTime().time(), message); });
  engine::GameObject* lastPut = nullptr;
  float lastTapAt = 0;
  // Works slot by slot. In a box holding A, A, B and a free slot, the two As stay, B is carried
  // out and an A put in its place, then another A fills the last slot.
  for (const auto& slot : all[box]) {
    auto* good = BoardScene::GoodIn(*slot);
    if (good && good->GetName() == kind) continue;
    if (good) {
      scene.Tap(*slot);
      scene.Tap(*freeSlotOutside());
    }
    scene.Tap(*kindOutside());
    // With the missing good still in hand the box must not count as sorted yet.
    ASSERT_FALSE(Board().IsSorted(box));
    EXPECT_FALSE(Board().checkMarks[box]->IsActiveSelf());
    lastPut = scene.Held();
    // Cleared before each put, so what remains after the loop came from the last one.
    praises.clear();
    lastTapAt = scene.GetScene().GetTime().time();
    scene.Tap(*slot);
  }
  praiseSubscription.Dispose();
  ASSERT_TRUE(Board().IsSorted(box));
  EXPECT_TRUE(Board().checkMarks[box]->IsActiveSelf());
  ASSERT_EQ(praises.size(), 1u);
  // The press lands in the frame after lastTapAt; the praise follows 0.3 s later, within a frame.
  EXPECT_NEAR(praises[0].first - lastTapAt, BoardScene::Manager::MoveTime + BoardScene::FrameTime,
              1.5f * BoardScene::FrameTime);
  const auto& praise = praises[0].second;
  EXPECT_EQ(praise.TextColor(), Brindle::Constants::Values::GradeWisePraiseColor().front());
  auto* camera = Board().GetGameObject().GetComponentInChildren<engine::render::Camera>();
  const engine::Vector3 at = GetParam().praiseAtHand ? Board().holdingTransform->GetTransform().GetPosition()
                                                     : lastPut->GetTransform().GetPosition();
  // Screen points are measured from a corner but the praise from the middle, so half the screen is
  // taken off. On a screen of 1080 by 1920, the point (700, 1000) becomes (160, 40).
  const engine::Vector3 point = camera->WorldToScreenPoint(at);
  const engine::Vector2 half = camera->ScreenSize() * 0.5f;
  EXPECT_NEAR(praise.ScreenSpacePosition().x, point.x - half.x, 1);
  EXPECT_NEAR(praise.ScreenSpacePosition().y, point.y - half.y, 1);

  scene.Tap(*all[box][0]);
  EXPECT_FALSE(Board().IsSorted(box)) << "picking a good up breaks the box again";
  EXPECT_FALSE(Board().checkMarks[box]->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardPlayTest, testing::Values(SortingBoard, ShelvingBoard),
                         [](const testing::TestParamInfo<Board>& info) {
                           // The board's name becomes the test's suffix, so the two names must
                           // differ.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sorting
