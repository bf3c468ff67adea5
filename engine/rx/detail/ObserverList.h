#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/detail/ObserverEntry.h"

namespace engine::rx::detail {

// The handlers of one source, in subscription order, safe against every kind of reentrancy a handler
// can cause: subscribing, disposing itself or others, closing the list, or destroying the list's owner.
// Entries are never erased while a notification runs (they are marked and swept afterwards), so the
// handler that is running is never destroyed under itself and a notification allocates nothing.
template <class T>
class ObserverList {
 public:
  using Entry = ObserverEntry<T>;
  using Handler = typename Entry::Handler;

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;

  // Ends every subscription. When this happens inside one of its own notifications the entries are
  // handed to the outermost running notification, which releases them once every handler has returned.
  ~ObserverList() {
    for (const std::shared_ptr<Entry>& entry : _entries) entry->Orphan();
    if (_innermost == nullptr) {
      const std::vector<std::shared_ptr<Entry>> ended = std::move(_entries);
      ReleaseHandlers(ended);
      return;
    }
    Frame* outermost = _innermost;
    for (Frame* frame = _innermost; frame != nullptr; frame = frame->outer) {
      frame->stop = true;
      frame->listDestroyed = true;
      outermost = frame;
    }
    outermost->orphans = std::make_unique<std::vector<std::shared_ptr<Entry>>>(std::move(_entries));
  }

  // Appends a handler, first called by the next notification; returns null once the list is closed.
  std::shared_ptr<Entry> Add(Handler handler) {
    if (_closed) return nullptr;
    auto entry = std::make_shared<Entry>(*this, std::move(handler));
    _entries.push_back(entry);
    return entry;
  }

  // Calls every live handler that was subscribed before this call began, in subscription order.
  void Notify(const T& value) { Deliver(value); }

  // Like Notify, for a value holder: a nested NotifyLatest stops the notifications it interrupts, so no
  // handler ever hears an older value after a newer one.
  void NotifyLatest(const T& value) {
    for (Frame* frame = _innermost; frame != nullptr; frame = frame->outer) frame->stop = true;
    Deliver(value);
  }

  // Calls one handler with the same guarantees as a notification (a property's call on subscribing).
  void NotifyOne(Entry& entry, const T& value) {
    FrameScope scope(*this);
    if (!entry.IsDisposed()) entry.Invoke(value);
  }

  // Ends every subscription, releases the handlers and refuses later ones.
  void Close() {
    _closed = true;
    for (const std::shared_ptr<Entry>& entry : _entries) entry->Orphan();
    if (_innermost != nullptr) {
      _needsSweep = true;
      return;
    }
    std::vector<std::shared_ptr<Entry>> ended = std::exchange(_entries, {});
    ReleaseHandlers(ended);
  }

  // True while at least one subscription is live.
  bool HasObservers() const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [](const std::shared_ptr<Entry>& entry) { return !entry->IsDisposed(); });
  }

  // Forgets a disposed entry; called by the entry itself.
  void Remove(Entry& entry) {
    if (_innermost != nullptr) {
      _needsSweep = true;
      return;
    }
    const auto found =
        std::find_if(_entries.begin(), _entries.end(),
                     [&entry](const std::shared_ptr<Entry>& held) { return held.get() == &entry; });
    if (found == _entries.end()) return;
    const std::shared_ptr<Entry> removed = std::move(*found);
    _entries.erase(found);
    // Last, because destroying the captures may destroy this list's owner.
    removed->ReleaseHandler();
  }

 private:
  // One running notification, linked to the one it is nested in.
  struct Frame {
    explicit Frame(Frame* outerFrame) : outer(outerFrame) {}

    Frame* outer;
    bool stop = false;  // superseded by a newer value, or the list died
    bool listDestroyed = false;
    std::unique_ptr<std::vector<std::shared_ptr<Entry>>> orphans;  // only ever set on the outermost frame
  };

  // Registers a notification for its duration; sweeps disposed entries when the outermost one ends.
  class FrameScope {
   public:
    explicit FrameScope(ObserverList& list) : _list(list), _frame(list._innermost) {
      list._innermost = &_frame;
    }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    ~FrameScope() {
      if (_frame.listDestroyed) {
        if (_frame.orphans) ReleaseHandlers(*_frame.orphans);
        return;
      }
      _list._innermost = _frame.outer;
      if (_frame.outer == nullptr && _list._needsSweep) _list.Sweep();
    }

    // True once the notification must end: a newer value overtook it, or the list died (and then the
    // caller must not touch the list again).
    bool Stopped() const { return _frame.stop; }

   private:
    ObserverList& _list;
    Frame _frame;
  };

  void Deliver(const T& value) {
    FrameScope scope(*this);
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *_entries[i];
      if (entry.IsDisposed()) continue;
      entry.Invoke(value);
      if (scope.Stopped()) return;
    }
  }

  // Erases the entries disposed during a notification, keeping the others in order.
  void Sweep() {
    _needsSweep = false;
    std::vector<std::shared_ptr<Entry>> ended;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i]->IsDisposed()) {
        ended.push_back(std::move(_entries[i]));
      } else {
        if (kept != i) _entries[kept] = std::move(_entries[i]);
        ++kept;
      }
    }
    _entries.resize(kept);
    // Last, because destroying the captures may destroy this list's owner.
    ReleaseHandlers(ended);
  }

  static void ReleaseHandlers(const std::vector<std::shared_ptr<Entry>>& entries) {
    for (const std::shared_ptr<Entry>& entry : entries) entry->ReleaseHandler();
  }

  std::vector<std::shared_ptr<Entry>> _entries;
  Frame* _innermost = nullptr;
  bool _needsSweep = false;
  bool _closed = false;
};

}  // namespace engine::rx::detail
