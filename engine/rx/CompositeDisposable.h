#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/rx/IDisposable.h"
#include "engine/rx/Subscription.h"

namespace engine::rx {

// Disposables that end together, such as everything a component made. Destroying the collection
// disposes what it still holds, so nothing it was given can outlive its owner by accident.
class CompositeDisposable : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override;

  // Holds item until Dispose; disposes it at once when the collection is already disposed.
  void Add(std::shared_ptr<IDisposable> item);
  // Holds subscription until Dispose; disposes it at once when the collection is already disposed.
  void Add(Subscription subscription);
  // Disposes everything held, in the order it was added; later additions are disposed at once.
  void Dispose() override;
  // The number of items held (zero once disposed).
  std::size_t Count() const { return _items.size(); }
  // True once Dispose has run.
  bool IsDisposed() const { return _disposed; }

 private:
  std::vector<std::shared_ptr<IDisposable>> _items;
  bool _disposed = false;
};

}  // namespace engine::rx
