/*
 * Builds the widget for the tests, either through the host's whole drawing path or as a bare
 * layout of the entry view, and searches the node tree that comes out. Both ways share one text
 * measurer and take their strings from the same resource directory, so a label is measured and
 * looked up alike in either. The searches by type and by text all rest on one recursive walk and
 * so agree on order. Node results are pointers or references into the tree that was passed in,
 * which therefore has to outlive them.
 */
#include "LaidOut.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "layout/Layout.h"
#include "layout/LayoutTreeJSON.h"
#include "support/ScopedEnvironment.h"
#include "text/FixedWidthTextMeasurer.h"
#include "views/VelchoresWidgetEntryView.h"
#include "views/VelchoresWidgetRootView.h"
#include "widgetkit/host/WidgetRendering.h"
#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetSurface.h"

namespace laidout {
namespace {

const ui::FixedWidthTextMeasurer& measurer() {
  static const ui::FixedWidthTextMeasurer fixedWidth;
  return fixedWidth;
}

ui::LocalizeFunction localization() {
  return widgetkit::host::bundleLocalization(foundation::Bundle(PALLOWYN_WIDGET_RESOURCES_DIR));
}

// Appends to one shared list, so the order of the three steps here is the order that every search
// reports and that decides which match first() returns. A node N with a child C and a background B
// comes out as N, C, B.
void collect(const ui::LayoutNode& node, std::vector<const ui::LayoutNode*>& out) {
  out.push_back(&node);
  for (const ui::LayoutNode& child : node.children) collect(child, out);
  for (const ui::LaidOutModifier& modifier : node.modifiers)
    for (const ui::LayoutNode& content : modifier.content) collect(content, out);
}

}  // namespace

widgetkit::DrawnWidget drawn(const VelchoresEntry& entry, widgetkit::WidgetFamily family,
                             ui::ColorScheme scheme, const std::string& os) {
  widgetkit::OperatingSystemVersion version;
  if (!widgetkit::parseOperatingSystemVersion(os, version))
    throw std::invalid_argument("no system version: " + os);
  // The root view's availability test reads the system the host announces.
  testsupport::ScopedEnvironment announced("PALLOWYN_OS_VERSION", os);
  const widgetkit::WidgetSurface surface =
      widgetkit::homeScreenSurface(*widgetkit::defaultDevice().widgetSize(family), version);
  // `announced` is destroyed only after the returned value has been built, so the variable is
  // still set while the view is drawn.
  return widgetkit::drawWidget(ui::View(VelchoresWidgetRootView{entry}), surface,
                               widgetkit::widgetEnvironment(family, scheme), measurer(),
                               localization());
}

ui::LayoutTree entryView(const VelchoresEntry& entry, widgetkit::WidgetFamily family, ui::Size size,
                         ui::ColorScheme scheme) {
  const ui::LayoutContext context{widgetkit::widgetEnvironment(family, scheme), measurer(),
                                  localization()};
  return ui::layout(ui::View(VelchoresWidgetEntryView(entry)), ui::Rect{{0, 0}, size}, context);
}

std::vector<const ui::LayoutNode*> nodes(const ui::LayoutNode& root) {
  std::vector<const ui::LayoutNode*> out;
  collect(root, out);
  return out;
}

std::vector<const ui::LayoutNode*> ofType(const ui::LayoutNode& root, const std::string& type) {
  std::vector<const ui::LayoutNode*> out;
  for (const ui::LayoutNode* node : nodes(root))
    if (node->type == type) out.push_back(node);
  return out;
}

std::vector<DrawnText> texts(const ui::LayoutNode& root) {
  std::vector<DrawnText> out;
  for (const ui::LayoutNode* node : nodes(root))
    if (const auto* text = std::get_if<ui::TextLayout>(&node->content))
      out.push_back(
          {text->string, node->contentFrame, text->truncated, text->scale, text->lineCount});
  return out;
}

// The strings are copies, so unlike the node searches this can be given the root of a temporary
// tree.
std::vector<std::string> strings(const ui::LayoutNode& root) {
  std::vector<std::string> out;
  for (const DrawnText& text : texts(root)) out.push_back(text.string);
  return out;
}

const ui::LayoutNode& first(const ui::LayoutNode& root, const std::string& type) {
  const std::vector<const ui::LayoutNode*> found = ofType(root, type);
  if (found.empty()) {
    // ADD_FAILURE records the failure but lets the code run on. The exception is needed as well,
    // because without a match there is no node for the returned reference to name.
    ADD_FAILURE() << "no " << type << " in the tree";
    throw std::out_of_range(type);
  }
  return *found.front();
}

const ui::LayoutNode& textNode(const ui::LayoutNode& root, const std::string& string) {
  for (const ui::LayoutNode* node : nodes(root))
    if (const auto* text = std::get_if<ui::TextLayout>(&node->content))
      if (text->string == string) return *node;
  ADD_FAILURE() << "no text \"" << string << "\" in the tree";
  throw std::out_of_range(string);
}

namespace {

// Only these four wrappers are opened; any other node counts as one item, a nested stack included.
// A wrapper without children adds nothing, which is how an absent optional disappears. A Tuple of
// A, an empty Optional and a Conditional holding B yields A, B.
void flatten(const ui::LayoutNode& node, std::vector<const ui::LayoutNode*>& out) {
  if (node.type == "Tuple" || node.type == "Optional" || node.type == "Conditional" ||
      node.type == "ForEach") {
    for (const ui::LayoutNode& child : node.children) flatten(child, out);
  } else if (node.type != "EmptyView") {
    out.push_back(&node);
  }
}

}  // namespace

std::vector<const ui::LayoutNode*> stackItems(const ui::LayoutNode& stack) {
  std::vector<const ui::LayoutNode*> out;
  for (const ui::LayoutNode& child : stack.children) flatten(child, out);
  return out;
}

bool contains(const ui::Rect& outer, const ui::Rect& inner) {
  constexpr double tolerance = 1e-3;
  return inner.minX() >= outer.minX() - tolerance && inner.minY() >= outer.minY() - tolerance &&
         inner.maxX() <= outer.maxX() + tolerance && inner.maxY() <= outer.maxY() + tolerance;
}

std::string json(const ui::LayoutTree& tree) {
  return ui::layoutTreeJSON(tree).dump(1);
}

}  // namespace laidout

namespace ui {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the type it prints.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.minX() << ", " << rect.minY() << ", " << rect.size.width << " x "
       << rect.size.height << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}

}  // namespace ui
