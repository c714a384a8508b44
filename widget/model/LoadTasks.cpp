#include "model/LoadTasks.h"

#include <string_view>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONDecoder.h"
#include "foundation/String.h"

std::vector<VelchoreItem> loadTasks(const std::optional<foundation::UserDefaults>& defaults) {
  if (!defaults) return {};
  std::optional<std::string_view> text = defaults->stringView(VelchoresWidgetGroup::tasksJsonKey);
  if (!text) return {};
  std::optional<foundation::Data> bytes =
      foundation::data(*text, foundation::StringEncoding::utf8, /*allowLossyConversion=*/false);
  if (!bytes) return {};

  std::vector<VelchoreItem> tasks;
  try {
    tasks = foundation::JSONDecoder().decode<std::vector<VelchoreItem>>(*bytes);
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
