#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/PropertyList.h"
#include "model/VelchoresEntry.h"

namespace stresstest {

// One version of the app's snapshot, self-consistent so that an entry tells which version it
// came from: the total is the version number and every other value follows from it.
foundation::PropertyList::Dictionary snapshotVersion(std::int64_t version);

// What is wrong with `entry` as an entry of some version in 1...lastVersion; nullopt when it is
// exactly the entry that version gives (read at the fixed clock of the test).
std::optional<std::string> mismatchWithAnyVersion(const VelchoresEntry& entry,
                                                  std::int64_t lastVersion);

}  // namespace stresstest
