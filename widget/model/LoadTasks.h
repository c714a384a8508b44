#pragma once

#include <optional>
#include <vector>

#include "foundation/UserDefaults.h"
#include "model/VelchoreItem.h"

// The day's tasks from the tasks text of the shared defaults, in stored order, without those
// whose title is blank. Never fails: no defaults, no text, no UTF-8 bytes or any decoding
// error gives the empty list (one bad element empties the whole list).
std::vector<VelchoreItem> loadTasks(const std::optional<foundation::UserDefaults>& defaults);
