#pragma once

#include <stdexcept>

namespace foundation {

// Thrown by Date::now() when PALLOWYN_NOW is set to something that is no instant.
struct ClockOverrideError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace foundation
