#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "environment/EnvironmentValues.h"
#include "geometry/Geometry.h"
#include "symbols/SymbolCatalog.h"
#include "text/TextMeasurer.h"
#include "view/View.h"

namespace ui {

// The result of one layout pass: where every view of a tree went, in the coordinates of the
// rectangle the tree was laid out in. It is kept apart from the view values it describes and
// holds everything drawing needs, so the display list is made from it alone.

// The styles that paint a leaf, as in force where it stands; colours are resolved for the
// scheme only when drawn.
struct PaintContext {
  ColorScheme colorScheme = ColorScheme::light;
  std::vector<ShapeStyle> foregroundStyles;  // empty: primary
  std::optional<Color> tint;                 // none: the platform's default tint
  SymbolRenderingMode symbolRenderingMode = SymbolRenderingMode::monochrome;
};

struct TextLayout {
  std::string string;  // after localisation
  ResolvedFont font;   // after any scaling down
  double scale = 1;    // the scale factor used, 1 when not scaled down
  bool truncated = false;
  int lineCount = 0;
  std::optional<int> lineLimit;  // the limit the lines were laid out with, the height's included
  TextAlignment alignment = TextAlignment::leading;
  std::optional<Color> color;  // the text's own colour; none: the foreground style
  std::optional<TextLineStyle> strikethrough;
  double firstBaseline = 0;  // from the top of the text's frame
};

struct ImageLayout {
  std::string systemName;
  double pointSize = 0;
  Font::Weight weight = Font::Weight::regular;
  std::optional<SymbolImage> symbol;  // none: an unknown symbol, drawn as nothing
};

struct ShapeLayout {
  ShapeNode shape;
};

struct GradientLayout {
  LinearGradientNode gradient;
};

struct ProgressLayout {
  double value = 0;
  double total = 1;
};

struct StackLayout {
  Axis axis = Axis::vertical;  // the ZStack's is its own: Axis::vertical with `overlaid`
  bool overlaid = false;
  Alignment alignment;
  std::optional<double> spacing;  // as given; none: the default
};

// Which piece of view-builder content this node is: it fixes the identity of what is inside.
struct IdentityLayout {
  std::optional<bool> present;        // optional content
  std::optional<std::size_t> branch;  // conditional content
  std::vector<ElementID> ids;         // ForEach, one per child
};

using LayoutContent = std::variant<std::monostate, TextLayout, ImageLayout, ShapeLayout,
                                   GradientLayout, ProgressLayout, StackLayout, IdentityLayout>;

struct LayoutNode;

// One modifier as applied, with the rectangle of the view once it is applied. A background
// or an overlay carries its laid-out content; a container background only the view, drawn by
// the host (see containerBackground()).
struct LaidOutModifier {
  Modifier modifier;
  Rect bounds;
  std::vector<LayoutNode> content;                       // background and overlay: exactly one node
  std::shared_ptr<const EnvironmentValues> environment;  // in force where it applies
};

struct LayoutNode {
  std::string type;   // the platform's name: "VStack", "Text", a custom view's type name...
  Rect frame;         // with every modifier applied: the slot its parent gave it
  Rect contentFrame;  // the view itself, inside all of its modifiers
  std::vector<LaidOutModifier> modifiers;  // in the order applied, innermost first
  std::vector<LayoutNode> children;
  LayoutContent content;
  PaintContext paint;
  bool accessibilityHidden = false;
};

struct LayoutTree {
  Rect bounds;  // the rectangle the tree was laid out in
  LayoutNode root;
};

// A container background found in a tree: the view the host draws behind the widget, with the
// environment in force where it was set.
struct ContainerBackground {
  ContainerBackgroundPlacement placement;
  Alignment alignment;
  View content;
  EnvironmentValues environment;
};

// The first container background in the tree (outermost first, then in drawing order), if
// any; its content is not drawn by makeDisplayList.
std::optional<ContainerBackground> containerBackground(const LayoutTree& tree);

}  // namespace ui
