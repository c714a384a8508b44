/*
 * Turns view trees into strings and flat lists that tests can compare. The describe functions
 * print a tree recursively, with or without evaluating custom views, and omit many default
 * settings to keep expectations short. peel and evaluate are the two basic steps, one removing
 * modifiers and the other replacing a custom view with its body; the element, text and symbol
 * lists are built from them. Nothing is stored between calls, and the printed format is itself a
 * contract, since expectations are literal strings.
 */
#include "ViewTree.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

namespace viewtree {
namespace {

using viewtree::describe;

// Merges several lambdas into one callable for std::visit. The using declaration brings all their
// call operators into one overload set. std::visit needs a match for each alternative of the
// variant, so a missing lambda is a compile error unless a generic one is present.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas, whose types cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Ten significant digits hide binary rounding noise, so 64 * 0.14 prints as 8.96, and %g drops
// trailing zeros, so 7.0 prints as 7. Infinity is handled first because the C standard lets printf
// spell it either inf or infinity.
std::string number(double value) {
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

// Adds quotes without escaping, so newlines, quotes and percent signs appear in the result exactly
// as in the text.
std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The switch has no default, so compilers can warn when an enumerator is added but not handled.
// The question mark is reached only by a value outside those listed.
const char* name(ui::HorizontalAlignment a) {
  switch (a) {
    case ui::HorizontalAlignment::leading:
      return "leading";
    case ui::HorizontalAlignment::center:
      return "center";
    case ui::HorizontalAlignment::trailing:
      return "trailing";
  }
  return "?";
}

const char* name(ui::VerticalAlignment a) {
  switch (a) {
    case ui::VerticalAlignment::top:
      return "top";
    case ui::VerticalAlignment::center:
      return "center";
    case ui::VerticalAlignment::bottom:
      return "bottom";
    case ui::VerticalAlignment::firstTextBaseline:
      return "firstTextBaseline";
    case ui::VerticalAlignment::lastTextBaseline:
      return "lastTextBaseline";
  }
  return "?";
}

// The nine named pairs print as one word. Other pairs, such as those using a text baseline, fall
// through to the two parts joined by a plus: leading+firstTextBaseline.
std::string name(ui::Alignment a) {
  static constexpr struct {
    ui::Alignment alignment;
    const char* name;
  } named[] = {{ui::Alignment::center, "center"},
               {ui::Alignment::leading, "leading"},
               {ui::Alignment::trailing, "trailing"},
               {ui::Alignment::top, "top"},
               {ui::Alignment::bottom, "bottom"},
               {ui::Alignment::topLeading, "topLeading"},
               {ui::Alignment::topTrailing, "topTrailing"},
               {ui::Alignment::bottomLeading, "bottomLeading"},
               {ui::Alignment::bottomTrailing, "bottomTrailing"}};
  for (const auto& each : named)
    if (each.alignment == a) return each.name;
  return std::string(name(a.horizontal)) + "+" + name(a.vertical);
}

// Sets are compared for equality, not containment, so top together with leading matches no entry
// and prints as edges followed by the raw bits.
std::string name(ui::EdgeSet edges) {
  static constexpr struct {
    ui::EdgeSet edges;
    const char* name;
  } named[] = {{ui::EdgeSet::all, "all"},           {ui::EdgeSet::horizontal, "horizontal"},
               {ui::EdgeSet::vertical, "vertical"}, {ui::EdgeSet::top, "top"},
               {ui::EdgeSet::leading, "leading"},   {ui::EdgeSet::bottom, "bottom"},
               {ui::EdgeSet::trailing, "trailing"}};
  for (const auto& each : named)
    if (each.edges == edges) return each.name;
  return "edges" + std::to_string(edges.bits);
}

// Only these three points have names here; others print as coordinates, so x 0.5 with y 0 becomes
// (0.5,0).
std::string name(ui::UnitPoint p) {
  if (p == ui::UnitPoint::center) return "center";
  if (p == ui::UnitPoint::topLeading) return "topLeading";
  if (p == ui::UnitPoint::bottomTrailing) return "bottomTrailing";
  return "(" + number(p.x) + "," + number(p.y) + ")";
}

// The width is always printed and the rest only when it departs from the usual value, such as a
// miter limit other than 10. A dash pattern is recorded as present, without its lengths.
std::string describeStroke(const ui::StrokeStyle& s) {
  std::string out = "width=" + number(s.lineWidth);
  if (s.lineCap == ui::LineCap::round) out += " cap=round";
  if (s.lineCap == ui::LineCap::square) out += " cap=square";
  if (s.lineJoin == ui::LineJoin::round) out += " join=round";
  if (s.lineJoin == ui::LineJoin::bevel) out += " join=bevel";
  if (s.miterLimit != 10) out += " miterLimit=" + number(s.miterLimit);
  if (!s.dash.empty()) out += " dash";
  if (s.dashPhase != 0) out += " dashPhase=" + number(s.dashPhase);
  return out;
}

// Unset options are skipped and the order is fixed, whatever order the caller set them in. The
// alignment always comes last, even when centred, so a frame with just an infinite maximum width
// prints as maxWidth=inf, alignment=center.
std::string describeFrame(const ui::FrameOptions& f) {
  std::vector<std::string> parts;
  auto add = [&](const char* label, const std::optional<double>& value) {
    if (value) parts.push_back(std::string(label) + "=" + number(*value));
  };
  add("width", f.width);
  add("height", f.height);
  add("minWidth", f.minWidth);
  add("idealWidth", f.idealWidth);
  add("maxWidth", f.maxWidth);
  add("minHeight", f.minHeight);
  add("idealHeight", f.idealHeight);
  add("maxHeight", f.maxHeight);
  parts.push_back("alignment=" + name(f.alignment));
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

// Verbatim text prints as bare quotes, while keys and attributed strings get a prefix, so equal
// characters of different kinds never compare equal. Font and colour set on the Text itself go
// inside the brackets; those applied as modifiers are printed after it by describeNode.
std::string describeText(const ui::Text& text) {
  std::string out = std::visit(
      Overloaded{
          [](const std::string& verbatim) { return quoted(verbatim); },
          [](const ui::LocalizedStringKey& key) {
            // Arguments follow the key and are not substituted into it: the key %lld with 3 prints
            // as key:"%lld" 3.
            std::string s = "key:" + quoted(key.key);
            for (std::int64_t argument : key.arguments) s += " " + std::to_string(argument);
            return s;
          },
          [](const ui::AttributedString& attributed) {
            std::string s = "attributed:" + quoted(attributed.characters);
            if (const auto& strike = attributed.attributes.strikethroughStyle) {
              s += " strikethrough(";
              s += strike->pattern == ui::TextLineStyle::Pattern::solid ? "solid" : "patterned";
              if (strike->color) s += ", " + describe(*strike->color);
              s += ")";
            }
            return s;
          },
      },
      text.content());
  if (text.ownFont()) out += " font=" + describe(*text.ownFont());
  if (text.ownColor()) out += " color=" + describe(*text.ownColor());
  return "Text(" + out + ")";
}

// The trim is left out only for the full range from 0 to 1. A fraction of 0 therefore prints
// .trim(0, 0), while a fraction of exactly 1 prints no trim at all.
std::string describeShape(const ui::ShapeNode& shape) {
  std::string out = shape.kind == ui::ShapeKind::circle    ? "Circle"
                    : shape.kind == ui::ShapeKind::capsule ? "Capsule"
                                                           : "Rectangle";
  if (shape.cornerStyle == ui::RoundedCornerStyle::continuous) out += "(continuous)";
  if (shape.trimFrom != 0 || shape.trimTo != 1)
    out += ".trim(" + number(shape.trimFrom) + ", " + number(shape.trimTo) + ")";
  // The fallback word appears only for a filled or stroked shape without a style; a shape with
  // foreground paint prints neither paint nor style.
  const std::string style = shape.style ? describe(*shape.style) : "foreground";
  switch (shape.paint) {
    case ui::ShapePaint::foreground:
      break;
    case ui::ShapePaint::fill:
      out += ".fill(" + style + ")";
      break;
    case ui::ShapePaint::stroke:
      out += ".stroke(" + style + ", " + describeStroke(shape.strokeStyle) + ")";
      break;
    case ui::ShapePaint::strokeBorder:
      out += ".strokeBorder(" + style + ", " + describeStroke(shape.strokeStyle) + ")";
      break;
  }
  return out;
}

using Describer = std::function<std::string(const ui::View&)>;

std::string list(const std::vector<ui::View>& views, const Describer& each) {
  std::string out;
  for (std::size_t i = 0; i < views.size(); ++i) out += (i ? "; " : "") + each(views[i]);
  return out;
}

// Keeps an unset spacing apart from an explicit 0, which prints as 0.
std::string spacing(const std::optional<double>& value) {
  return value ? number(*value) : "default";
}

// Prints one node and hands its children to each, which the caller supplies. That lets both
// describe overloads for views share this code: one passes children through as they are, the other
// evaluates custom views first.
std::string describeNode(const ui::View& view, const Describer& each) {
  return std::visit(
      Overloaded{
          [](const ui::TextNode& n) { return describeText(n.text); },
          [](const ui::ImageNode& n) { return "Image(" + quoted(n.systemName) + ")"; },
          [&](const ui::LabelNode& n) {
            return "Label(" + each(n.title) + ", " + each(n.icon) + ")";
          },
          [](const ui::SpacerNode& n) {
            return n.minLength ? "Spacer(min=" + number(*n.minLength) + ")"
                               : std::string("Spacer()");
          },
          [](const ui::EmptyNode&) { return std::string("EmptyView"); },
          [](const ui::ProgressViewNode& n) {
            return "ProgressView(" + number(n.value) + " of " + number(n.total) + ")";
          },
          [](const ui::LinearGradientNode& n) {
            std::string colors;
            for (std::size_t i = 0; i < n.gradient.colors.size(); ++i)
              colors += (i ? ", " : "") + describe(n.gradient.colors[i]);
            return "LinearGradient([" + colors + "], " + name(n.startPoint) + " -> " +
                   name(n.endPoint) + ")";
          },
          [](const ui::ShapeNode& n) { return describeShape(n); },
          [&](const ui::VStackNode& n) {
            return "VStack(" + std::string(name(n.alignment)) + ", " + spacing(n.spacing) + "){" +
                   list(n.children, each) + "}";
          },
          [&](const ui::HStackNode& n) {
            return "HStack(" + std::string(name(n.alignment)) + ", " + spacing(n.spacing) + "){" +
                   list(n.children, each) + "}";
          },
          [&](const ui::ZStackNode& n) {
            return "ZStack(" + name(n.alignment) + "){" + list(n.children, each) + "}";
          },
          [&](const ui::TupleNode& n) { return "Tuple{" + list(n.elements, each) + "}"; },
          [&](const ui::OptionalNode& n) {
            // An absent value still leaves a trace, so an empty optional differs from an optional
            // holding an empty one.
            return n.content ? "Optional(" + each(*n.content) + ")" : std::string("Optional()");
          },
          [&](const ui::ConditionalNode& n) {
            return "Conditional[" + std::to_string(n.branch) + "](" + each(n.content) + ")";
          },
          [&](const ui::ForEachNode& n) {
            std::string ids;
            // String ids are quoted and integers are not, so the id 1 and the id "1" can be told
            // apart.
            for (std::size_t i = 0; i < n.ids.size(); ++i)
              ids += (i ? "," : "") +
                     std::visit(Overloaded{[](std::int64_t id) { return std::to_string(id); },
                                           [](const std::string& id) { return quoted(id); }},
                                n.ids[i]);
            return "ForEach[" + ids + "]{" + list(n.elements, each) + "}";
          },
          [&](const ui::AnyViewNode& n) { return "AnyView(" + each(n.content) + ")"; },
          [](const ui::CustomNode& n) { return n.typeName; },
          [&](const ui::ModifiedNode& n) {
            // Background, overlay and container background carry views, which need each to be
            // printed, so they are handled here. describe(Modifier) has no such function and
            // leaves their content out.
            const ui::Modifier& m = n.modifier;
            std::string inner;
            if (const auto* b = std::get_if<ui::BackgroundModifier>(&m))
              inner = ".background(" + name(b->alignment) + ", " + each(b->content) + ")";
            else if (const auto* o = std::get_if<ui::OverlayModifier>(&m))
              inner = ".overlay(" + name(o->alignment) + ", " + each(o->content) + ")";
            else if (const auto* c = std::get_if<ui::ContainerBackgroundModifier>(&m))
              inner = ".containerBackground(" + c->placement.name + ", " + name(c->alignment) +
                      ", " + each(c->content) + ")";
            else
              inner = "." + describe(m);
            // The content comes first, so nested modifiers read from left to right in the order
            // they were applied.
            return each(n.content) + inner;
          },
      },
      view.node().payload);
}

// Walks the tree depth first, with a parent before its children. Modifiers' own views come after
// the children, so a background is listed later than what it lies behind.
void collectElements(const ui::View& view, const ui::EnvironmentValues& env,
                     std::vector<ui::View>& out) {
  const ui::View drawn = evaluate(view, env);
  // The view is stored with its modifiers still on, so callers can inspect them; they must peel it
  // to see the kind of node.
  out.push_back(drawn);
  const Peeled peeled = peel(drawn);
  auto visitAll = [&](const std::vector<ui::View>& views) {
    for (const ui::View& child : views) collectElements(child, env, out);
  };
  // The generic lambda treats the remaining nodes as leaves. A new node type with children needs
  // its own lambda here, because the compiler will not report it as missing. The custom case
  // covers a custom view under modifiers, which the evaluation above does not reach.
  std::visit(
      Overloaded{
          [&](const ui::LabelNode& n) {
            // The title goes before the icon, which sets their order in the lists of elements.
            visitAll({n.title, n.icon});
          },
          [&](const ui::VStackNode& n) { visitAll(n.children); },
          [&](const ui::HStackNode& n) { visitAll(n.children); },
          [&](const ui::ZStackNode& n) { visitAll(n.children); },
          [&](const ui::TupleNode& n) { visitAll(n.elements); },
          [&](const ui::OptionalNode& n) {
            if (n.content) collectElements(*n.content, env, out);
          },
          [&](const ui::ConditionalNode& n) { collectElements(n.content, env, out); },
          [&](const ui::ForEachNode& n) { visitAll(n.elements); },
          [&](const ui::AnyViewNode& n) { collectElements(n.content, env, out); },
          [&](const ui::CustomNode&) { collectElements(evaluate(peeled.base, env), env, out); },
          [](const auto&) {},
      },
      peeled.base.node().payload);
  for (const ui::Modifier& m : peeled.modifiers) {
    if (const auto* b = std::get_if<ui::BackgroundModifier>(&m))
      collectElements(b->content, env, out);
    else if (const auto* o = std::get_if<ui::OverlayModifier>(&m))
      collectElements(o->content, env, out);
    else if (const auto* c = std::get_if<ui::ContainerBackgroundModifier>(&m))
      collectElements(c->content, env, out);
  }
}

}  // namespace

// The name tables are indexed by the enum's value, so their order must follow the enum
// declarations. A text style prints its weight only if one is set, as caption or caption.semibold,
// and does not show a design.
std::string describe(const ui::Font& font) {
  static constexpr const char* styles[] = {"largeTitle", "title",   "title2",  "title3",
                                           "headline",   "body",    "callout", "subheadline",
                                           "footnote",   "caption", "caption2"};
  static constexpr const char* weights[] = {"ultraLight", "thin", "light", "regular", "medium",
                                            "semibold",   "bold", "heavy", "black"};
  static constexpr const char* designs[] = {"default", "rounded", "serif", "monospaced"};
  if (font.textStyle()) {
    std::string out = styles[static_cast<int>(*font.textStyle())];
    if (font.fontWeight()) out += std::string(".") + weights[static_cast<int>(*font.fontWeight())];
    return out;
  }
  // A system font always prints a weight, so an unset one reads the same as an explicit regular.
  const char* weight =
      font.fontWeight() ? weights[static_cast<int>(*font.fontWeight())] : "regular";
  return "system(" + number(font.size()) + ", " + weight + ", " +
         designs[static_cast<int>(font.design())] + ")";
}

std::string describe(const ui::Color& color) {
  std::string out;
  switch (color.name()) {
    case ui::Color::Name::rgb:
      out = "rgb(" + number(color.red()) + "," + number(color.green()) + "," +
            number(color.blue()) + ")";
      break;
    case ui::Color::Name::white:
      out = "white";
      break;
    case ui::Color::Name::black:
      out = "black";
      break;
    case ui::Color::Name::orange:
      out = "orange";
      break;
    case ui::Color::Name::primary:
      out = "Color.primary";
      break;
    case ui::Color::Name::secondary:
      out = "Color.secondary";
      break;
    case ui::Color::Name::clear:
      // Returns at once, so no alpha is appended to clear.
      return "clear";
  }
  if (color.alpha() != 1) out += "@" + number(color.alpha());
  return out;
}

std::string describe(const ui::ShapeStyle& style) {
  std::string out = std::visit(Overloaded{[](const ui::Color& c) { return describe(c); },
                                          [](ui::HierarchicalShapeStyle level) {
                                            static constexpr const char* levels[] = {
                                                "primary", "secondary", "tertiary", "quaternary"};
                                            return std::string(levels[static_cast<int>(level)]);
                                          }},
                               style.style());
  if (style.opacity() != 1) out += "*" + number(style.opacity());
  return out;
}

// Gives the modifier without its leading dot. Each result has the form of a name followed by an
// opening bracket, which modifierNames relies on. As with fonts, the name tables inside must keep
// the order of their enums.
std::string describe(const ui::Modifier& modifier) {
  return std::visit(
      Overloaded{
          [](const ui::FontModifier& m) { return "font(" + describe(m.font) + ")"; },
          [](const ui::ForegroundStyleModifier& m) {
            std::string out;
            for (std::size_t i = 0; i < m.styles.size(); ++i)
              out += (i ? ", " : "") + describe(m.styles[i]);
            return "foregroundStyle(" + out + ")";
          },
          [](const ui::FrameModifier& m) { return "frame(" + describeFrame(m.options) + ")"; },
          [](const ui::PaddingModifier& m) {
            return "padding(" + name(m.edges) + ", " + number(m.length) + ")";
          },
          [](const ui::LineLimitModifier& m) {
            return "lineLimit(" + (m.limit ? std::to_string(*m.limit) : "none") + ")";
          },
          [](const ui::MinimumScaleFactorModifier& m) {
            return "minimumScaleFactor(" + number(m.factor) + ")";
          },
          [](const ui::FixedSizeModifier& m) {
            return std::string("fixedSize(") + (m.horizontal ? "true" : "false") + ", " +
                   (m.vertical ? "true" : "false") + ")";
          },
          [](const ui::MultilineTextAlignmentModifier& m) {
            static constexpr const char* names[] = {"leading", "center", "trailing"};
            return std::string("multilineTextAlignment(") + names[static_cast<int>(m.alignment)] +
                   ")";
          },
          [](const ui::SymbolRenderingModeModifier& m) {
            static constexpr const char* names[] = {"monochrome", "hierarchical", "palette",
                                                    "multicolor"};
            return std::string("symbolRenderingMode(") + names[static_cast<int>(m.mode)] + ")";
          },
          [](const ui::AccessibilityHiddenModifier& m) {
            return std::string("accessibilityHidden(") + (m.hidden ? "true" : "false") + ")";
          },
          [](const ui::TintModifier& m) { return "tint(" + describe(m.color) + ")"; },
          [](const ui::ScaleEffectModifier& m) {
            return "scaleEffect(" + number(m.x) + ", " + number(m.y) + ", " + name(m.anchor) + ")";
          },
          [](const ui::RotationEffectModifier& m) {
            char radians[40];
            // Seventeen significant digits are enough to tell any two doubles apart, so minus a
            // quarter turn shows as -1.5707963267948966; number() would round it to ten digits.
            std::snprintf(radians, sizeof radians, "%.17g", m.angle.radians);
            return "rotationEffect(" + std::string(radians) + " rad, " + name(m.anchor) + ")";
          },
          [](const ui::BackgroundModifier& m) { return "background(" + name(m.alignment) + ")"; },
          [](const ui::OverlayModifier& m) { return "overlay(" + name(m.alignment) + ")"; },
          [](const ui::IgnoresSafeAreaModifier& m) {
            static constexpr const char* regions[] = {"container", "keyboard", "all"};
            return std::string("ignoresSafeArea(") + regions[static_cast<int>(m.regions)] + ", " +
                   name(m.edges) + ")";
          },
          [](const ui::ContainerBackgroundModifier& m) {
            return "containerBackground(" + m.placement.name + ", " + name(m.alignment) + ")";
          },
          [](const ui::EnvironmentModifier& m) { return "environment(" + m.name + ")"; },
      },
      modifier);
}

// The function captures itself by reference in order to recurse, which works because it is called
// only after its construction and while it is still in scope. Custom views print as their type
// name, which keeps an expectation independent of their bodies.
std::string describe(const ui::View& view) {
  Describer each = [&each](const ui::View& v) { return describeNode(v, each); };
  return each(view);
}

// Evaluates at each step of the recursion, so custom views nested in stacks, modifiers or
// backgrounds are expanded too, all with the same environment.
std::string describe(const ui::View& view, const ui::EnvironmentValues& env) {
  Describer each = [&each, &env](const ui::View& v) {
    return describeNode(evaluate(v, env), each);
  };
  return each(view);
}

// The outermost node holds the modifier applied last. Putting each one at the front restores the
// order of application: for a circle framed and then rotated, rotation is found first and frame is
// then inserted before it. A view without modifiers comes back as its own base.
Peeled peel(const ui::View& view) {
  Peeled peeled{view, {}};
  while (const auto* modified = std::get_if<ui::ModifiedNode>(&peeled.base.node().payload)) {
    // The modifier is copied before base is reassigned, since modified points into the node that
    // base holds.
    peeled.modifiers.insert(peeled.modifiers.begin(), modified->modifier);
    peeled.base = modified->content;
  }
  return peeled;
}

std::vector<std::string> modifierNames(const ui::View& view) {
  std::vector<std::string> names;
  for (const ui::Modifier& m : peel(view).modifiers) {
    std::string text = describe(m);
    // Cuts the description at its first bracket, so frame(maxWidth=inf, alignment=center) gives
    // frame.
    names.push_back(text.substr(0, text.find('(')));
  }
  return names;
}

// Repeats until the outermost node is not custom, so a custom view whose body is another custom
// view is resolved in one call. The chain must end in some other node or the loop would not stop.
// Custom views deeper down or under a modifier are left alone.
ui::View evaluate(const ui::View& view, const ui::EnvironmentValues& env) {
  ui::View current = view;
  while (const auto* custom = std::get_if<ui::CustomNode>(&current.node().payload))
    current = custom->evaluate(custom->value.get(), env);
  return current;
}

// Dissolves the wrappers that only group views, at any depth and in order. A tuple of A, an empty
// optional and a conditional holding a tuple of B and C gives A, B, C. Modified, custom and
// type-erased views stay whole, even if a group lies inside them.
std::vector<ui::View> flattened(const std::vector<ui::View>& content) {
  std::vector<ui::View> out;
  for (const ui::View& view : content) {
    const auto& payload = view.node().payload;
    if (const auto* tuple = std::get_if<ui::TupleNode>(&payload)) {
      for (const ui::View& each : flattened(tuple->elements)) out.push_back(each);
    } else if (const auto* optional = std::get_if<ui::OptionalNode>(&payload)) {
      if (optional->content)
        for (const ui::View& each : flattened(std::vector{*optional->content})) out.push_back(each);
    } else if (const auto* conditional = std::get_if<ui::ConditionalNode>(&payload)) {
      for (const ui::View& each : flattened(std::vector{conditional->content})) out.push_back(each);
    } else if (const auto* list = std::get_if<ui::ForEachNode>(&payload)) {
      for (const ui::View& each : flattened(list->elements)) out.push_back(each);
    } else {
      out.push_back(view);
    }
  }
  return out;
}

std::vector<ui::View> flattened(const ui::View& content) {
  return flattened(std::vector{content});
}

// Modifiers on the stack are ignored. Anything else, a custom view included, throws the exception
// std::get uses for a wrong alternative, so a mistaken test fails instead of seeing an empty list.
std::vector<ui::View> stackChildren(const ui::View& stack) {
  const ui::View base = peel(stack).base;
  return std::visit(
      Overloaded{[](const ui::VStackNode& n) { return flattened(n.children); },
                 [](const ui::HStackNode& n) { return flattened(n.children); },
                 [](const ui::ZStackNode& n) { return flattened(n.children); },
                 [](const auto&) -> std::vector<ui::View> { throw std::bad_variant_access(); }},
      base.node().payload);
}

// The result starts with the view itself, evaluated, and includes wrappers such as tuples and
// optionals as well as what they hold.
std::vector<ui::View> elements(const ui::View& view, const ui::EnvironmentValues& env) {
  std::vector<ui::View> out;
  collectElements(view, env, out);
  return out;
}

// Gives the characters alone: a key's arguments and an attributed string's attributes are dropped,
// so a count reads as %lld whatever its value.
std::string textString(const ui::Text& text) {
  return std::visit(Overloaded{[](const std::string& s) { return s; },
                               [](const ui::LocalizedStringKey& k) { return k.key; },
                               [](const ui::AttributedString& a) { return a.characters; }},
                    text.content());
}

// Elements still carry their modifiers, so each is peeled before its kind is tested. Empty and
// repeated strings are kept.
std::vector<std::string> texts(const ui::View& view, const ui::EnvironmentValues& env) {
  std::vector<std::string> out;
  for (const ui::View& element : elements(view, env))
    if (const auto* text = std::get_if<ui::TextNode>(&peel(element).base.node().payload))
      out.push_back(textString(text->text));
  return out;
}

// Finds images in the same walk as texts(), including those used as label icons or placed in
// backgrounds and overlays.
std::vector<std::string> symbols(const ui::View& view, const ui::EnvironmentValues& env) {
  std::vector<std::string> out;
  for (const ui::View& element : elements(view, env))
    if (const auto* image = std::get_if<ui::ImageNode>(&peel(element).base.node().payload))
      out.push_back(image->systemName);
  return out;
}

// Sets just the colour scheme; the other values keep the defaults of EnvironmentValues.
ui::EnvironmentValues environment(ui::ColorScheme scheme) {
  ui::EnvironmentValues env;
  env.colorScheme = scheme;
  return env;
}

}  // namespace viewtree
