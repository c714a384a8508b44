#pragma once

#include <concepts>
#include <functional>

#include "widgetkit/Timeline.h"
#include "widgetkit/TimelineEntry.h"
#include "widgetkit/TimelineProviderContext.h"

namespace widgetkit {

// Contract of a provider: the host calls the three requests on any thread, in any order and any
// number of times. A request with a completion handler must call it exactly once; the host
// takes the answer that arrives before the request returns.
template <class Provider>
concept TimelineProvider = std::copyable<Provider> && TimelineEntry<typename Provider::Entry> &&
    requires(const Provider& provider, const TimelineProviderContext& context,
             std::function<void(typename Provider::Entry)> snapshotCompletion,
             std::function<void(Timeline<typename Provider::Entry>)> timelineCompletion) {
  { provider.placeholder(context) } -> std::same_as<typename Provider::Entry>;
  provider.getSnapshot(context, snapshotCompletion);
  provider.getTimeline(context, timelineCompletion);
};

}  // namespace widgetkit
