#pragma once

#include <plist/plist.h>

#include "foundation/PropertyList.h"

namespace foundation {

// libplist's tree as a value. The tree must have passed the guards (its depth is bounded).
PropertyList propertyListOf(plist_t node);

}  // namespace foundation
