#pragma once

#include <string_view>

#include "foundation/Encoding.h"
#include "model/VelchoresEntry.h"

// The entry as the host prints it: the counters and flags, the tasks in stored and in display
// order, the labels in their own JSON form, and the derived display state and progress. Written
// field by field into the host's object, straight from the entry.
void hostDescription(const VelchoresEntry& entry,
                     foundation::KeyedEncodingContainer<std::string_view>& json);
