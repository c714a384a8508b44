#include "model/VelchoresEntry+Description.h"

#include <cstddef>
#include <ranges>
#include <string>
#include <vector>

void hostDescription(const VelchoresEntry& entry,
                     foundation::KeyedEncodingContainer<std::string_view>& json) {
  // The display order is a list of positions; the tasks are written from where they stand.
  const std::vector<std::size_t> order = entry.displayOrder();
  const auto orderedTasks =
      order | std::views::transform([&](std::size_t at) -> const auto& { return entry.tasks[at]; });
  json.encode(entry.todo, "todo");
  json.encode(entry.total, "total");
  json.encode(entry.done, "done");
  json.encode(entry.isFresh, "isFresh");
  json.encode(entry.hasData, "hasData");
  json.encode(entry.vacationMode, "vacationMode");
  json.encode(entry.tasks, "tasks");
  json.encode(orderedTasks, "orderedTasks");
  json.encode(entry.labels, "labels");
  json.encode(caseName(entry.displayState()), "displayState");
  json.encode(entry.progressTotal(), "progressTotal");
  json.encode(entry.doneFraction(), "doneFraction");
}
