#include <algorithm>

#include "model/VelchoresEntry.h"

std::vector<std::size_t> VelchoresEntry::displayOrder() const {
  // A stable sort of the positions by the done flag, made as two passes: the positions of the
  // tasks not done, then those of the done ones, each in stored order (the tie-break).
  std::vector<std::size_t> order;
  order.reserve(tasks.size());
  for (const bool done : {false, true})
    for (std::size_t at = 0; at < tasks.size(); ++at)
      if (tasks[at].done == done) order.push_back(at);
  return order;
}

std::vector<VelchoreItem> VelchoresEntry::orderedTasks(std::size_t count) const {
  const std::vector<std::size_t> order = displayOrder();
  std::vector<VelchoreItem> ordered;
  ordered.reserve(std::min(count, order.size()));
  for (std::size_t i = 0; i < order.size() && i < count; ++i) ordered.push_back(tasks[order[i]]);
  return ordered;
}
