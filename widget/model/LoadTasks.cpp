#include "model/LoadTasks.h"

#include <string>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONDecoder.h"
#include "foundation/String.h"

std::vector<VelchoreItem> loadTasks(const std::optional<foundation::UserDefaults>& defaults) {
  if (!defaults) return {};
  const std::string* text = defaults->storedText(VelchoresWidgetGroup::tasksJsonKey);
  if (!text) return {};
  // The text is decoded as its UTF-8 bytes where it is stored: the decoder refuses a text that
  // is no UTF-8, as its conversion to bytes without loss would, and a text read from the file
  // has the room the decoder needs behind it, so it is not copied first.

  std::vector<VelchoreItem> tasks;
  try {
    tasks = foundation::JSONDecoder().decode<std::vector<VelchoreItem>>(*text);
  } catch (const foundation::DecodingError&) {
    return {};
  }
  // Trimming only decides (so no trimmed copy is made); a kept title keeps its white space.
  std::erase_if(tasks, [](const VelchoreItem& task) {
    return foundation::trimmedRange(task.title, foundation::CharacterSet::whitespacesAndNewlines)
        .empty();
  });
  return tasks;
}
