#pragma once

#include <cstddef>

#include "model/TodayWidgetState.h"

namespace views {

// The branch of a layout's seven-way state panel: one per state, in declaration order, so
// each state's panel keeps an identity of its own.
inline std::size_t statePanelBranch(TodayWidgetState state) {
  return static_cast<std::size_t>(state);
}

}  // namespace views
