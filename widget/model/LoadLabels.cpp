#include "model/LoadLabels.h"

#include <string>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONDecoder.h"

TodayWidgetLabels loadLabels(const std::optional<foundation::UserDefaults>& defaults) {
  if (!defaults) return {};
  const std::string* text = defaults->storedText(VelchoresWidgetGroup::labelsJsonKey);
  if (!text) return {};
  // The text is decoded as its UTF-8 bytes where it is stored: the decoder refuses a text that
  // is no UTF-8, as its conversion to bytes without loss would, and a text read from the file
  // has the room the decoder needs behind it, so it is not copied first.
  try {
    return foundation::JSONDecoder().decode<TodayWidgetLabels>(*text);
  } catch (const foundation::DecodingError&) {
    return {};
  }
}
