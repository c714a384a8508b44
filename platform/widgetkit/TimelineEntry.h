#pragma once

#include <concepts>

#include "foundation/Date.h"

namespace widgetkit {

// An entry is shown by the host from its date on.
template <class Entry>
concept TimelineEntry = std::copyable<Entry> && requires(const Entry& entry) {
  { entry.date } -> std::convertible_to<foundation::Date>;
};

}  // namespace widgetkit
