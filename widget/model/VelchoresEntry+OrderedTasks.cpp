#include <algorithm>

#include "model/VelchoresEntry.h"

std::vector<VelchoreItem> VelchoresEntry::orderedTasks() const {
  std::vector<VelchoreItem> ordered = tasks;
  // A stable sort keeps stored order within each group, which is the position tie-break.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const VelchoreItem& a, const VelchoreItem& b) { return !a.done && b.done; });
  return ordered;
}
