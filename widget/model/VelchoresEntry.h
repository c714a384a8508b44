#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/Date.h"
#include "model/TodayWidgetLabels.h"
#include "model/TodayWidgetState.h"
#include "model/VelchoreItem.h"

// One timeline entry: the day as the snapshot describes it, stamped with the moment it was
// built. The counters and the task list are independent of each other; nothing cross-checks
// them.
struct VelchoresEntry {
  foundation::Date date;
  std::int64_t todo = 0;            // as stored, so it may be negative
  std::int64_t total = 0;           // 0 or more in every loaded entry
  std::int64_t done = 0;            // 0 or more in every loaded entry
  bool isFresh = false;             // the snapshot describes the current local day
  bool hasData = false;             // a snapshot was found
  std::vector<VelchoreItem> tasks;  // in stored order
  TodayWidgetLabels labels;
  bool vacationMode = false;

  // Every task once: those not done first, then those done, each group in stored order; or
  // only the first `count` of them, without copying the rest.
  std::vector<VelchoreItem> orderedTasks(
      std::size_t count = std::numeric_limits<std::size_t>::max()) const;
  // The same order as positions in `tasks`, for reading the tasks in place.
  std::vector<std::size_t> displayOrder() const;

  // The first of these tests that holds: no data, not fresh, vacation, total 0, total below 1
  // (in progress), to-do 0 (all done), done 0 (not started); else in progress. Only the flags
  // and counters decide, never the tasks' own done flags.
  TodayWidgetState displayState() const;
  // max(total, 1).
  std::int64_t progressTotal() const;
  // done / progressTotal, unclamped: above 1 when more is done than scheduled.
  double doneFraction() const;
};
