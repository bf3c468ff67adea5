#include "engine/rx/CompositeDisposable.h"

#include <utility>

namespace engine::rx {

CompositeDisposable::~CompositeDisposable() {
  Dispose();
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> item) {
  if (!item) return;
  if (_disposed) {
    item->Dispose();
    return;
  }
  _items.push_back(std::move(item));
}

void CompositeDisposable::Add(Subscription subscription) {
  Add(std::make_shared<Subscription>(std::move(subscription)));
}

void CompositeDisposable::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Moved out first, so an item that adds to or disposes this collection while it ends is safe.
  std::vector<std::shared_ptr<IDisposable>> items = std::exchange(_items, {});
  for (const std::shared_ptr<IDisposable>& item : items) item->Dispose();
}

}  // namespace engine::rx
