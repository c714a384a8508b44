#pragma once

#include <functional>

#include "model/VelchoresEntry.h"
#include "widgetkit/Timeline.h"
#include "widgetkit/TimelineProviderContext.h"

// Answers the host's requests from the snapshot that the main app keeps in the app group's
// shared defaults. Holds no state; every request reads the snapshot afresh and calls its
// completion exactly once before returning. None reads its context: every family, and the
// gallery too, gets the same entry. No request fails, logs or throws.
struct Provider {
  using Entry = VelchoresEntry;

  // The sample entry, without reading the shared defaults.
  VelchoresEntry placeholder(const widgetkit::TimelineProviderContext& context) const;
  void getSnapshot(const widgetkit::TimelineProviderContext& context,
                   const std::function<void(VelchoresEntry)>& completion) const;
  // One entry, with a reload at the next local midnight.
  void getTimeline(
      const widgetkit::TimelineProviderContext& context,
      const std::function<void(widgetkit::Timeline<VelchoresEntry>)>& completion) const;

  // 5 to do of 8, 3 done, fresh, three sample tasks, the built-in labels, dated now.
  static VelchoresEntry sampleEntry();
  // The current entry from the shared defaults; the no-data entry when there is no snapshot.
  static VelchoresEntry loadEntry();
};
