#pragma once

#include <functional>
#include <vector>

// Everything one test subscriber heard, in order.
template <class T>
struct Heard {
  std::vector<T> values;

  // A handler that records into this; the recorder must outlive the subscription.
  std::function<void(const T&)> Handler() {
    return [this](const T& value) { values.push_back(value); };
  }
};
