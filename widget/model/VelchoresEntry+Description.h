#pragma once

#include <nlohmann/json.hpp>

#include "model/VelchoresEntry.h"

// The entry as the host prints it: the counters and flags, the tasks in stored and in display
// order, the labels in their own JSON form, and the derived display state and progress.
nlohmann::ordered_json hostDescription(const VelchoresEntry& entry);
