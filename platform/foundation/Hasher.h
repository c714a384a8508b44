#pragma once

#include <cstddef>
#include <functional>

namespace foundation {

// Feeds values into one hash, in order: feeding a then b gives another hash than b then a, so
// a record's hash tells its fields apart. The same values fed in the same order always give the
// same hash (there is no per-process seed).
class Hasher {
 public:
  template <class T>
  void combine(const T& value) {
    mix(std::hash<T>{}(value));
  }
  std::size_t finalize() const { return state_; }

 private:
  void mix(std::size_t hash) {
    state_ ^= hash + std::size_t{0x9E3779B97F4A7C15u} + (state_ << 6) + (state_ >> 2);
  }

  std::size_t state_ = 0;
};

}  // namespace foundation
