#pragma once

// Binary plists are read here from the file's own bytes rather than through libplist, which
// misreads some of their values (16-byte integers, ASCII texts holding U+0000, UTF-16 texts and
// keys holding a lone surrogate, empty UTF-16 texts, dates before 2001 or more than 68 years
// after it), copies every text into a tree of its own (a shared one once per reference) before
// it becomes a value, and converts UTF-16 slowly.

#include <string_view>

#include "foundation/PropertyList.h"

namespace foundation::binaryplist {

// The top-level dictionary of a file that has passed the binary guard. Empty when the top
// object is no dictionary, when a dictionary key the top object reaches holds U+0000, or when
// the file holds there what libplist reads no file with and the platform never writes: a null
// or fill marker, a real of 1 or 2 bytes, a UID beyond 32 bits, or a dictionary key that is no
// text.
PropertyList::Dictionary readDictionary(std::string_view bytes);

}  // namespace foundation::binaryplist
