#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "UI.h"
#include "layout/LayoutTree.h"
#include "model/VelchoresEntry.h"
#include "widgetkit/WidgetFamily.h"
#include "widgetkit/surface/WidgetDrawing.h"

// The widget laid out and drawn as the home screen shows it, on the fixed-width measurer so
// that every length is exact, and ways to read the laid-out tree in tests.
namespace laidout {

// The root view of `entry` on the default phone's surface for `family` on system `os`, with
// the extension's own string table.
widgetkit::DrawnWidget drawn(const VelchoresEntry& entry, widgetkit::WidgetFamily family,
                             ui::ColorScheme scheme = ui::ColorScheme::light,
                             const std::string& os = "17.0");

// The entry view alone, laid out in a rectangle of `size` at the origin.
ui::LayoutTree entryView(const VelchoresEntry& entry, widgetkit::WidgetFamily family, ui::Size size,
                         ui::ColorScheme scheme = ui::ColorScheme::light);

// Every node in drawing order: a node before its children, a background's or overlay's
// content after the node's children.
std::vector<const ui::LayoutNode*> nodes(const ui::LayoutNode& root);
std::vector<const ui::LayoutNode*> ofType(const ui::LayoutNode& root, const std::string& type);

struct DrawnText {
  std::string string;  // after localisation
  ui::Rect frame;
  bool truncated;
  double scale;
  int lineCount;
};
// Every text with its frame, in drawing order.
std::vector<DrawnText> texts(const ui::LayoutNode& root);
std::vector<std::string> strings(const ui::LayoutNode& root);

// The first node of this type, in drawing order; fails the test (and throws) when there is none.
const ui::LayoutNode& first(const ui::LayoutNode& root, const std::string& type);
// The text node that shows `string`; fails the test (and throws) when there is none.
const ui::LayoutNode& textNode(const ui::LayoutNode& root, const std::string& string);

// What a stack node lays out: its children with fixed groups, conditional content, present
// optionals and lists flattened, absent optionals and EmptyViews dropped.
std::vector<const ui::LayoutNode*> stackItems(const ui::LayoutNode& stack);

// Whether `inner` lies wholly inside `outer` (a tolerance of a thousandth of a point).
bool contains(const ui::Rect& outer, const ui::Rect& inner);

std::string json(const ui::LayoutTree& tree);

}  // namespace laidout

namespace ui {
// Readable failures: "(x, y, width x height)".
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
}  // namespace ui
