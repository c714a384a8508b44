#include "model/LoadLabels.h"

#include <string_view>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONDecoder.h"
#include "foundation/String.h"

TodayWidgetLabels loadLabels(const std::optional<foundation::UserDefaults>& defaults) {
  if (!defaults) return {};
  std::optional<std::string_view> text = defaults->stringView(VelchoresWidgetGroup::labelsJsonKey);
  if (!text) return {};
  std::optional<foundation::Data> bytes =
      foundation::data(*text, foundation::StringEncoding::utf8, /*allowLossyConversion=*/false);
  if (!bytes) return {};
  try {
    return foundation::JSONDecoder().decode<TodayWidgetLabels>(*bytes);
  } catch (const foundation::DecodingError&) {
    return {};
  }
}
