#pragma once

#include <nlohmann/json.hpp>

#include "layout/LayoutTree.h"

namespace ui {

// The laid-out tree as JSON, a stable format that tests and tools query. The tree is
// {"bounds": {...}, "root": node}; each node:
//
//   "type"          the platform's name: "VStack", "HStack", "ZStack", "Text", "Image",
//                   "Label", "Spacer", "EmptyView", "AnyView", "ForEach", "ProgressView",
//                   "Circle", "Capsule", "Rectangle", "LinearGradient", "Tuple", "Optional",
//                   "Conditional", or a custom view's type name
//   "frame"         {x, y, width, height}: the view with all its modifiers, in points in the
//                   coordinates of the tree's bounds
//   "contentFrame"  the view inside its modifiers; only when it differs from "frame"
//   per type:       stacks "alignment", "spacing" (null: the default; none for a ZStack);
//                   Text "text" (after localisation), "truncated", "scaledDown", "scale" (the
//                   factor used), "lineCount", "font" {"size", "lineHeight", "weight",
//                   "design"}, "strikethrough" when struck through;
//                   Image "systemName", "found" (false: unknown, draws nothing);
//                   shapes "paint", "style", "lineWidth" (strokes), "trim" [from, to];
//                   LinearGradient "colors", "startPoint", "endPoint";
//                   Optional "present"; Conditional "branch"; ForEach "ids";
//                   ProgressView "value", "total"
//   "modifiers"     always present, in the order applied, innermost first; each an object of
//                   one key, the modifier's name, whose value holds its values, e.g.
//                   {"padding": {"edges": ["top"], "length": 4, "bounds": {...}}},
//                   {"foregroundStyle": ["rgba(0.86,0.35,0.42,1)", "secondary.opacity(0.5)"]},
//                   {"font": {"style": "caption", "weight": "semibold"}};
//                   layout modifiers (frame, padding, fixedSize, background, overlay) carry
//                   "bounds", the view's rectangle once applied; background and overlay
//                   carry their laid-out "content" node
//   "children"      always present, possibly empty
//
// Unbounded lengths are the string "infinity".
nlohmann::ordered_json layoutTreeJSON(const LayoutTree& tree);
nlohmann::ordered_json layoutNodeJSON(const LayoutNode& node);

}  // namespace ui
