#pragma once

#include <plist/plist.h>

#include "PlistRawValues.h"
#include "foundation/PropertyList.h"

namespace foundation {

// libplist's tree as a value; its depth must be bounded (the XML guard bounds a file's).
// With the file's raw values, `object` being the node's counterpart among them, the values that
// libplist misreads are taken from the file instead.
PropertyList propertyListOf(plist_t node, const plistraw::XmlRawValues* raw = nullptr,
                            plistraw::Ref object = plistraw::kNone);

}  // namespace foundation
