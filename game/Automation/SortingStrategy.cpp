#include "game/Automation/SortingStrategy.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/Scene/SortingBoardParts.h"

namespace Brindle::Automation {

namespace {

using engine::GameObject;

// What a player sees of the board: per box, per slot, the kind of the good there ("" when empty).
struct Board {
  std::vector<std::vector<GameObject*>> slots;
  std::vector<std::vector<std::string>> kinds;
  std::optional<std::string> held;
};

Board Read(GameObject& root) {
  Board board;
  GameObject* boxes = root.FindChild(Scene::SortingBoardParts::BoxesName);
  GameObject* hand = root.FindChild(Scene::SortingBoardParts::HandName);
  if (!boxes || !hand) return board;
  for (const engine::Transform* box : boxes->GetTransform().Children()) {
    std::vector<GameObject*> slots;
    std::vector<std::string> kinds;
    for (const engine::Transform* slot : box->Children()) {
      slots.push_back(&slot->GetGameObject());
      kinds.push_back(slot->ChildCount() > 0 ? slot->GetChild(0).GetGameObject().GetName() : std::string());
    }
    board.slots.push_back(std::move(slots));
    board.kinds.push_back(std::move(kinds));
  }
  if (hand->GetTransform().ChildCount() > 0)
    board.held = hand->GetTransform().GetChild(0).GetGameObject().GetName();
  return board;
}

// Each kind's box: the pairs with the most goods already in place first, one box per kind.
std::map<std::string, std::size_t> AssignBoxes(const Board& board) {
  std::map<std::string, std::vector<int>> counts;
  for (std::size_t b = 0; b < board.kinds.size(); ++b) {
    for (const std::string& kind : board.kinds[b]) {
      if (kind.empty()) continue;
      auto& perBox = counts[kind];
      perBox.resize(board.kinds.size());
      ++perBox[b];
    }
  }
  if (board.held) counts[*board.held].resize(board.kinds.size());
  std::vector<std::tuple<int, std::string, std::size_t>> pairs;
  for (const auto& [kind, perBox] : counts) {
    for (std::size_t b = 0; b < perBox.size(); ++b) pairs.emplace_back(-perBox[b], kind, b);
  }
  std::sort(pairs.begin(), pairs.end());
  std::map<std::string, std::size_t> assigned;
  std::set<std::size_t> taken;
  for (const auto& [negativeCount, kind, box] : pairs) {
    if (assigned.contains(kind) || taken.contains(box)) continue;
    assigned[kind] = box;
    taken.insert(box);
  }
  return assigned;
}

// The slot to tap next, or nullptr when every good is home.
GameObject* NextSlot(const Board& board) {
  const auto home = AssignBoxes(board);
  if (board.held) {
    const std::size_t box = home.at(*board.held);
    const auto& kinds = board.kinds[box];
    // A free place first, else one whose good belongs elsewhere; never a swap for a good of the same kind.
    for (std::size_t s = 0; s < kinds.size(); ++s) {
      if (kinds[s].empty()) return board.slots[box][s];
    }
    for (std::size_t s = 0; s < kinds.size(); ++s) {
      if (kinds[s] != *board.held) return board.slots[box][s];
    }
    return nullptr;
  }
  for (std::size_t b = 0; b < board.kinds.size(); ++b) {
    for (std::size_t s = 0; s < board.kinds[b].size(); ++s) {
      const std::string& kind = board.kinds[b][s];
      if (!kind.empty() && home.at(kind) != b) return board.slots[b][s];
    }
  }
  return nullptr;
}

// The middle of the slot's collider, where a tap surely lands on it.
engine::Vector3 TapPoint(const GameObject& slot) {
  const auto* collider = slot.GetComponent<engine::physics::BoxCollider>();
  return slot.GetTransform().TransformPoint(collider ? collider->GetCenter() : engine::Vector3(0));
}

}  // namespace

void SortingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  if (_pressed) {
    input.InjectRelease();
    _pressed = false;
    return;
  }
  const float now = scene.GetTime().time();
  if (now < _nextTapAt) return;
  GameObject* root = scene.Find(_boardObjectName);
  if (!root || !root->IsActiveInHierarchy()) return;
  auto* camera = root->GetComponentInChildren<engine::render::Camera>();
  GameObject* slot = camera ? NextSlot(Read(*root)) : nullptr;
  if (!slot) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(TapPoint(*slot));
  input.InjectPress({screen.x, screen.y});
  _pressed = true;
  _nextTapAt = now + TapInterval;
}

}  // namespace Brindle::Automation
