#pragma once

#include <vector>

#include "widgetkit/TimelineEntry.h"
#include "widgetkit/TimelineReloadPolicy.h"

namespace widgetkit {

// The entries a provider hands the host, in date order, and when to ask again.
template <TimelineEntry Entry>
struct Timeline {
  std::vector<Entry> entries;
  TimelineReloadPolicy policy = TimelineReloadPolicy::atEnd();
};

}  // namespace widgetkit
