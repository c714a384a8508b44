// The tasks text of the snapshot, any bytes at all, through loadTasks.
#include <vector>

#include "FuzzSupport.h"
#include "VelchoresWidgetGroup.h"
#include "model/LoadTasks.h"
#include "model/VelchoresEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<VelchoreItem> tasks =
      loadTasks(defaultsWithText(VelchoresWidgetGroup::tasksJsonKey, fuzzText(data, size)));
  for (const VelchoreItem& task : tasks) fuzzCheck(!isBlank(task.title), "a blank title was kept");

  // The kept list encodes, and decodes back to itself.
  const std::string encoded = encodedOrAbort(tasks);
  fuzzCheck(loadTasks(defaultsWithText(VelchoresWidgetGroup::tasksJsonKey, encoded)) == tasks,
            "the kept tasks do not survive a round trip");

  // Display order is a permutation: every task once, undone ones first.
  VelchoresEntry entry;
  entry.tasks = tasks;
  const std::vector<VelchoreItem> ordered = entry.orderedTasks();
  fuzzCheck(ordered.size() == tasks.size(), "display order lost or added tasks");
  for (std::size_t i = 1; i < ordered.size(); ++i)
    fuzzCheck(!(ordered[i - 1].done && !ordered[i].done), "a done task before an undone one");
  return 0;
}
