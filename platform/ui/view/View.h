/*
 * Builds view trees out of immutable, shared nodes. Leaf, stack and builder functions hand a
 * payload to makeView, which puts it in a const Node behind a View; each modifier wraps the view
 * it is called on in a ModifiedNode, so the last modifier applied is the root. A custom view is
 * kept as a type-erased value plus a function, and its body is built only when that function is
 * called with an environment. Declaration order matters: payloads hold View by value, Node needs
 * the complete payloads, and the templates at the end need them all.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "environment/EnvironmentValues.h"
#include "geometry/Path.h"
#include "view/Text.h"
#include "view/ViewModifiers.h"

namespace ui {

// Declared only, since a shared_ptr member accepts an incomplete type. This breaks the cycle in
// which View leads to Node, Node to the payloads, and the payloads back to View.
struct Node;
class Image;
class Shape;

// A custom view: a value with a `body()` built from other views. Environment properties it
// declares are listed by `environmentProperties()` (a tuple of references) and filled before
// `body()` is called.
template <class V>
concept CustomView = requires(const V& v) {
  {v.body()};
}
&&!std::is_same_v<std::remove_cvref_t<V>, View>;

// A view: an immutable value that shares its tree. Copying is a reference-count increment.
class View : public ViewModifiers<View> {
 public:
  View(Text text);    // NOLINT: every view type converts to View
  View(Image image);  // NOLINT
  View(Shape shape);  // NOLINT: a bare shape is filled with the foreground style
  template <CustomView V>
  View(V custom);  // NOLINT
  // The pointer must not be null, because node() dereferences it without a check.
  explicit View(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  const Node& node() const { return *node_; }
  const std::shared_ptr<const Node>& shared() const { return node_; }

 private:
  std::shared_ptr<const Node> node_;
};

// ---- Leaf and container payloads ----

struct TextNode {
  Text text;
};
struct ImageNode {
  std::string systemName;
};
struct LabelNode {
  View title;
  View icon;
};
struct SpacerNode {
  std::optional<double> minLength;
};
struct EmptyNode {};
struct ProgressViewNode {
  double value;
  double total;
};
struct LinearGradientNode {
  Gradient gradient;
  UnitPoint startPoint;
  UnitPoint endPoint;
};

enum class ShapeKind { rectangle, circle, capsule };
// `foreground` marks a bare shape with no style of its own; Shape::painted sets the other three
// together with a style.
enum class ShapePaint { foreground, fill, stroke, strokeBorder };
struct ShapeNode {
  ShapeKind kind = ShapeKind::rectangle;
  RoundedCornerStyle cornerStyle = RoundedCornerStyle::circular;
  double trimFrom = 0, trimTo = 1;
  ShapePaint paint = ShapePaint::foreground;
  std::optional<ShapeStyle> style;  // none: the foreground style
  StrokeStyle strokeStyle;
};

struct VStackNode {
  HorizontalAlignment alignment;
  std::optional<double> spacing;
  std::vector<View> children;
};
struct HStackNode {
  VerticalAlignment alignment;
  std::optional<double> spacing;
  std::vector<View> children;
};
struct ZStackNode {
  Alignment alignment;
  std::vector<View> children;
};

// What a view builder makes: fixed groups, optional and conditional content and lists. They
// stay in the tree because they fix each piece's identity; stacks lay out their contents as
// if they were the stack's own children.
struct TupleNode {
  std::vector<View> elements;
};
// Kept in the tree even when empty, so the optional piece has its place either way.
struct OptionalNode {
  std::optional<View> content;
};
struct ConditionalNode {
  std::size_t branch;
  View content;
};
using ElementID = std::variant<std::int64_t, std::string>;
// Parallel lists: ids[i] identifies elements[i], so both must keep the same length and order.
struct ForEachNode {
  std::vector<ElementID> ids;
  std::vector<View> elements;
};
struct AnyViewNode {
  View content;
};

// A custom view with its type erased. `evaluate` casts `value` back to the type it was made from,
// so the two must come from the same conversion; the shared_ptr<const void> still destroys the
// value as its real type.
struct CustomNode {
  std::string typeName;  // the view type's own name, for trees and debugging
  std::shared_ptr<const void> value;
  View (*evaluate)(const void* value, const EnvironmentValues& env);
};

// ---- Modifiers ----

struct FontModifier {
  Font font;
};
struct ForegroundStyleModifier {
  std::vector<ShapeStyle> styles;
};
struct FrameModifier {
  FrameOptions options;
};
struct PaddingModifier {
  EdgeSet edges;
  double length;
};
struct LineLimitModifier {
  std::optional<int> limit;
};
struct MinimumScaleFactorModifier {
  double factor;
};
struct FixedSizeModifier {
  bool horizontal;
  bool vertical;
};
struct MultilineTextAlignmentModifier {
  TextAlignment alignment;
};
struct SymbolRenderingModeModifier {
  SymbolRenderingMode mode;
};
struct AccessibilityHiddenModifier {
  bool hidden;
};
struct TintModifier {
  Color color;
};
struct ScaleEffectModifier {
  double x;
  double y;
  UnitPoint anchor;
};
struct RotationEffectModifier {
  Angle angle;
  UnitPoint anchor;
};
struct BackgroundModifier {
  Alignment alignment;
  View content;
};
struct OverlayModifier {
  Alignment alignment;
  View content;
};
struct IgnoresSafeAreaModifier {
  SafeAreaRegions regions;
  EdgeSet edges;
};
struct ContainerBackgroundModifier {
  ContainerBackgroundPlacement placement;
  Alignment alignment;
  View content;
};
// `apply` writes one value into an environment. `name` is the key type's own name without
// namespaces, so two keys can share it.
struct EnvironmentModifier {
  std::string name;
  std::function<void(EnvironmentValues&)> apply;
};

using Modifier =
    std::variant<FontModifier, ForegroundStyleModifier, FrameModifier, PaddingModifier,
                 LineLimitModifier, MinimumScaleFactorModifier, FixedSizeModifier,
                 MultilineTextAlignmentModifier, SymbolRenderingModeModifier,
                 AccessibilityHiddenModifier, TintModifier, ScaleEffectModifier,
                 RotationEffectModifier, BackgroundModifier, OverlayModifier,
                 IgnoresSafeAreaModifier, ContainerBackgroundModifier, EnvironmentModifier>;

// `content` is the view as it was before this modifier: `view.padding(8).lineLimit(1)` is a line
// limit node around a padding node around `view`.
struct ModifiedNode {
  View content;
  Modifier modifier;
};

// A new kind of payload has to be listed here before makeView accepts it, and code that visits the
// variant must then handle it.
struct Node {
  std::variant<TextNode, ImageNode, LabelNode, SpacerNode, EmptyNode, ProgressViewNode,
               LinearGradientNode, ShapeNode, VStackNode, HStackNode, ZStackNode, TupleNode,
               OptionalNode, ConditionalNode, ForEachNode, AnyViewNode, CustomNode, ModifiedNode>
      payload;
};

// The payload's type selects the variant's alternative, so it must be one of Node's payload types.
// The node is made const, which lets any number of views share it without copying.
template <class Payload>
View makeView(Payload payload) {
  return View(std::make_shared<const Node>(Node{std::move(payload)}));
}

// ---- Leaf views ----

class Image : public ViewModifiers<Image> {
 public:
  static Image systemName(std::string name) { return Image(std::move(name)); }
  const std::string& name() const { return name_; }

 private:
  explicit Image(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

class Shape : public ViewModifiers<Shape> {
 public:
  explicit Shape(ShapeKind kind, RoundedCornerStyle style = RoundedCornerStyle::circular) {
    node_.kind = kind;
    node_.cornerStyle = style;
  }
  // Replaces an earlier trim instead of narrowing it: trim(0, 0.5).trim(0, 0.5) still ends at 0.5,
  // not 0.25. Trim before painting, since fill and stroke return a View, not a Shape.
  Shape trim(double from, double to) const {
    Shape copy = *this;
    copy.node_.trimFrom = from;
    copy.node_.trimTo = to;
    return copy;
  }
  View fill(ShapeStyle style) const { return painted(ShapePaint::fill, style, {}); }
  View stroke(ShapeStyle style, StrokeStyle strokeStyle) const {
    return painted(ShapePaint::stroke, style, std::move(strokeStyle));
  }
  // A call with a style alone lands here and gets width 1. The StrokeStyle built from the width
  // keeps the default caps, joins and miter limit, and no dash.
  View stroke(ShapeStyle style, double lineWidth = 1) const {
    return stroke(style, StrokeStyle{.lineWidth = lineWidth});
  }
  // Strokes inside the outline: the shape is first inset by half the line width.
  View strokeBorder(ShapeStyle style, StrokeStyle strokeStyle) const {
    return painted(ShapePaint::strokeBorder, style, std::move(strokeStyle));
  }
  View strokeBorder(ShapeStyle style, double lineWidth = 1) const {
    return strokeBorder(style, StrokeStyle{.lineWidth = lineWidth});
  }
  const ShapeNode& node() const { return node_; }

 private:
  // Works on a copy of the node, so one Shape can be filled and stroked separately, and its trim
  // and corner style carry over into each result.
  View painted(ShapePaint paint, ShapeStyle style, StrokeStyle strokeStyle) const {
    ShapeNode n = node_;
    n.paint = paint;
    n.style = style;
    n.strokeStyle = std::move(strokeStyle);
    return makeView(std::move(n));
  }
  ShapeNode node_;
};

inline Shape Circle() {
  return Shape(ShapeKind::circle);
}
inline Shape Capsule(RoundedCornerStyle style = RoundedCornerStyle::circular) {
  return Shape(ShapeKind::capsule, style);
}
inline Shape Rectangle() {
  return Shape(ShapeKind::rectangle);
}

inline View Label(View title, View icon) {
  return makeView(LabelNode{std::move(title), std::move(icon)});
}
inline View Spacer(std::optional<double> minLength = std::nullopt) {
  return makeView(SpacerNode{minLength});
}
inline View EmptyView() {
  return makeView(EmptyNode{});
}
// Both numbers are stored as given, without dividing or clamping: ProgressView(3, 5) holds 3 and
// 5. With the default total of 1, `value` is itself the fraction.
inline View ProgressView(double value, double total = 1) {
  return makeView(ProgressViewNode{value, total});
}
inline View LinearGradient(Gradient gradient, UnitPoint startPoint, UnitPoint endPoint) {
  return makeView(LinearGradientNode{std::move(gradient), startPoint, endPoint});
}
inline View AnyView(View content) {
  return makeView(AnyViewNode{std::move(content)});
}

// ---- Stacks; no spacing given means the platform's default ----

inline View VStack(HorizontalAlignment alignment, std::optional<double> spacing,
                   std::vector<View> content) {
  return makeView(VStackNode{alignment, spacing, std::move(content)});
}
inline View VStack(std::vector<View> content) {
  return VStack(HorizontalAlignment::center, std::nullopt, std::move(content));
}
inline View HStack(VerticalAlignment alignment, std::optional<double> spacing,
                   std::vector<View> content) {
  return makeView(HStackNode{alignment, spacing, std::move(content)});
}
inline View HStack(std::vector<View> content) {
  return HStack(VerticalAlignment::center, std::nullopt, std::move(content));
}
inline View ZStack(Alignment alignment, std::vector<View> content) {
  return makeView(ZStackNode{alignment, std::move(content)});
}
inline View ZStack(std::vector<View> content) {
  return ZStack(Alignment::center, std::move(content));
}

// ---- View-builder content ----

// A fixed group of views, laid out as the enclosing stack's own children.
inline View TupleView(std::vector<View> elements) {
  return makeView(TupleNode{std::move(elements)});
}

// `if` without `else`: the content, or nothing (no slot, no spacing).
inline View OptionalContent(std::optional<View> content) {
  return makeView(OptionalNode{std::move(content)});
}
template <class Make>
View ifThen(bool condition, Make make) {
  // `make` is called only when the condition holds, so it may use values that exist only then.
  // Both outcomes give an OptionalNode, and the View conversion lets `make` return a Text, a Shape
  // or a custom view.
  return condition ? OptionalContent(View(make())) : OptionalContent(std::nullopt);
}

// One branch of an n-way choice (`if`/`else`, `switch`); `branch` counts from 0.
inline View ConditionalContent(std::size_t branch, View content) {
  return makeView(ConditionalNode{branch, std::move(content)});
}
template <class Then, class Else>
View ifElse(bool condition, Then makeThen, Else makeElse) {
  // Only the chosen maker runs: true gives branch 0, false gives branch 1. Each result is
  // converted to View, so the two makers may return different types.
  return condition ? ConditionalContent(0, View(makeThen()))
                   : ConditionalContent(1, View(makeElse()));
}

// A list of views, one per element, each identified by `id(element)`.
template <class Data, class Id, class Content>
View ForEach(const std::vector<Data>& data, Id id, Content content) {
  ForEachNode node;
  node.ids.reserve(data.size());
  node.elements.reserve(data.size());
  for (const Data& element : data) {
    // std::invoke takes a member pointer as well as a callable: over `enumerated(list)`,
    // `&EnumeratedElement<T>::offset` gives the ids 0, 1, 2 and so on. The result must convert to
    // a 64-bit integer or a string.
    node.ids.emplace_back(ElementID(std::invoke(id, element)));
    node.elements.emplace_back(View(std::invoke(content, element)));
  }
  return makeView(std::move(node));
}

// An element paired with its 0-based position, as `Array(list.enumerated())` gives.
template <class T>
struct EnumeratedElement {
  std::int64_t offset;
  T element;
};
template <class T>
std::vector<EnumeratedElement<T>> enumerated(const std::vector<T>& list) {
  std::vector<EnumeratedElement<T>> result;
  result.reserve(list.size());
  // Elements are copied into the result: a list of "a" and "b" gives {0, "a"} and {1, "b"}, and an
  // empty list gives an empty result.
  for (std::size_t i = 0; i < list.size(); ++i)
    result.push_back({static_cast<std::int64_t>(i), list[i]});
  return result;
}

// ---- Implementation details of the conversions and modifiers ----

std::string demangledTypeName(const char* mangled);

// The last point where the concrete type is known, so its name is taken here and the lambda is
// made for this V. The lambda captures nothing, which is what lets it convert to the plain
// function pointer `evaluate`.
template <CustomView V>
View::View(V custom)
    : View(makeView(CustomNode{
          demangledTypeName(typeid(V).name()), std::make_shared<const V>(std::move(custom)),
          [](const void* value, const EnvironmentValues& env) -> View {
            // The stored value is const and shared by all copies of the View, so the environment
            // is written into a fresh copy. Each evaluation thus starts from the original values,
            // and V must be copyable.
            V copy = *static_cast<const V*>(value);
            // Decided at compile time, so a view that declares no environment properties needs no
            // such method. Otherwise the properties are updated in tuple order before `body()`
            // runs; the tuple must hold references, so that the updates reach `copy`.
            if constexpr (requires { copy.environmentProperties(); })
              std::apply([&](auto&... property) { (property.update(env), ...); },
                         copy.environmentProperties());
            // Expands one level only: a custom view inside the body stays a CustomNode and is not
            // evaluated here. `copy` is destroyed on return, so the result must not refer to it.
            return View(copy.body());
          }})) {}

template <class Self>
View ViewModifiers<Self>::font(Font f) const {
  // The pattern of the modifiers below: View(self()) turns the receiver into a View, making a new
  // leaf node for a Text or Shape and sharing the existing node for a View, and the modifier's
  // node goes on top. The receiver itself is unchanged.
  return makeView(ModifiedNode{View(self()), FontModifier{f}});
}
template <class Self>
View ViewModifiers<Self>::foregroundStyle(ShapeStyle style) const {
  return makeView(ModifiedNode{View(self()), ForegroundStyleModifier{{style}}});
}
template <class Self>
View ViewModifiers<Self>::foregroundStyle(ShapeStyle primary, ShapeStyle secondary) const {
  return makeView(ModifiedNode{View(self()), ForegroundStyleModifier{{primary, secondary}}});
}
template <class Self>
View ViewModifiers<Self>::frame(FrameOptions options) const {
  return makeView(ModifiedNode{View(self()), FrameModifier{options}});
}
template <class Self>
View ViewModifiers<Self>::padding(EdgeSet edges, double length) const {
  return makeView(ModifiedNode{View(self()), PaddingModifier{edges, length}});
}
template <class Self>
View ViewModifiers<Self>::padding(double length) const {
  // Delegates to the edge-set overload, so both forms produce the same kind of node.
  return padding(EdgeSet::all, length);
}
template <class Self>
View ViewModifiers<Self>::lineLimit(std::optional<int> limit) const {
  return makeView(ModifiedNode{View(self()), LineLimitModifier{limit}});
}
template <class Self>
View ViewModifiers<Self>::minimumScaleFactor(double factor) const {
  return makeView(ModifiedNode{View(self()), MinimumScaleFactorModifier{factor}});
}
template <class Self>
View ViewModifiers<Self>::fixedSize(bool horizontal, bool vertical) const {
  return makeView(ModifiedNode{View(self()), FixedSizeModifier{horizontal, vertical}});
}
template <class Self>
View ViewModifiers<Self>::fixedSize() const {
  return fixedSize(true, true);
}
template <class Self>
View ViewModifiers<Self>::multilineTextAlignment(TextAlignment alignment) const {
  return makeView(ModifiedNode{View(self()), MultilineTextAlignmentModifier{alignment}});
}
template <class Self>
View ViewModifiers<Self>::symbolRenderingMode(SymbolRenderingMode mode) const {
  return makeView(ModifiedNode{View(self()), SymbolRenderingModeModifier{mode}});
}
template <class Self>
View ViewModifiers<Self>::accessibilityHidden(bool hidden) const {
  return makeView(ModifiedNode{View(self()), AccessibilityHiddenModifier{hidden}});
}
template <class Self>
View ViewModifiers<Self>::tint(Color color) const {
  return makeView(ModifiedNode{View(self()), TintModifier{color}});
}
template <class Self>
View ViewModifiers<Self>::scaleEffect(double x, double y, UnitPoint anchor) const {
  return makeView(ModifiedNode{View(self()), ScaleEffectModifier{x, y, anchor}});
}
template <class Self>
View ViewModifiers<Self>::rotationEffect(Angle angle, UnitPoint anchor) const {
  return makeView(ModifiedNode{View(self()), RotationEffectModifier{angle, anchor}});
}
template <class Self>
View ViewModifiers<Self>::background(Alignment alignment, View content) const {
  // The node holds two views: the receiver as ModifiedNode::content and the argument as
  // BackgroundModifier::content. An overlay is built the same way, so only the modifier's type
  // tells which of the two is meant.
  return makeView(ModifiedNode{View(self()), BackgroundModifier{alignment, std::move(content)}});
}
template <class Self>
View ViewModifiers<Self>::overlay(Alignment alignment, View content) const {
  return makeView(ModifiedNode{View(self()), OverlayModifier{alignment, std::move(content)}});
}
template <class Self>
View ViewModifiers<Self>::ignoresSafeArea(SafeAreaRegions regions, EdgeSet edges) const {
  return makeView(ModifiedNode{View(self()), IgnoresSafeAreaModifier{regions, edges}});
}
template <class Self>
View ViewModifiers<Self>::containerBackground(ContainerBackgroundPlacement placement,
                                              Alignment alignment, View content) const {
  return makeView(ModifiedNode{
      View(self()),
      ContainerBackgroundModifier{std::move(placement), alignment, std::move(content)}});
}
template <class Self>
template <class Key>
View ViewModifiers<Self>::environment(typename Key::Value value) const {
  // The lambda keeps its own copy of `value`, so it can be applied repeatedly and long after this
  // call returns. For a key type `app::ThemeKey` the name is "ThemeKey".
  return makeView(ModifiedNode{
      View(self()),
      EnvironmentModifier{demangledTypeName(typeid(Key).name()), [value](EnvironmentValues& env) {
                            // The colour scheme is a member of the environment and is assigned
                            // directly; other keys go through set<Key>. The choice is made at
                            // compile time, so set is not instantiated here for ColorSchemeKey.
                            if constexpr (std::is_same_v<Key, ColorSchemeKey>)
                              env.colorScheme = value;
                            else
                              env.set<Key>(value);
                          }}});
}

}  // namespace ui
