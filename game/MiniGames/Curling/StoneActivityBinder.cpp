/*
 * Matches child object names against the player's cart skin name and activates accordingly, using
 * a name map built on first need and reused for each skin change.
 */
#include "game/MiniGames/Curling/StoneActivityBinder.h"

#include "engine/core/Transform.h"

namespace Brindle::MiniGames::Curling {

const StoneActivityBinder::Carts& StoneActivityBinder::CartsDictionary() {
  return *Lazy<std::shared_ptr<const Carts>>("CartsDictionary", [this] {
    auto carts = std::make_shared<Carts>();
    const engine::Transform& transform = GetTransform();
    for (std::size_t index = 0; index < transform.ChildCount(); ++index) {
      engine::GameObject& child = transform.GetChild(index).GetGameObject();
      // A repeated name is not added: the first child keeps the entry and the later one is never
      // switched.
      carts->emplace(child.GetName(), engine::Ref(&child));
    }
    return std::shared_ptr<const Carts>(std::move(carts));
  });
}

void StoneActivityBinder::Start() {
  AddDisposable(DataContext()->CartSkinName()->Subscribe([this](const std::string& skinName) {
    // A skin name that matches no child leaves every mapped cart inactive.
    for (const auto& [name, cart] : CartsDictionary()) {
      if (cart) cart->SetActive(name == skinName);
    }
  }));
}

}  // namespace Brindle::MiniGames::Curling
