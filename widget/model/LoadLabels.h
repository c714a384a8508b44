#pragma once

#include <optional>

#include "foundation/UserDefaults.h"
#include "model/TodayWidgetLabels.h"

// The app's labels from the labels text of the shared defaults, or the built-in English set as
// a whole when there are no defaults, no text, no UTF-8 bytes or the text does not decode.
TodayWidgetLabels loadLabels(const std::optional<foundation::UserDefaults>& defaults);
