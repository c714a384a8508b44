/*
 * Turns a laid-out tree into ordered JSON by walking it depth first. layoutTreeJSON starts at the
 * root; layoutNodeJSON writes one node, calls addContent for the keys of its content type and
 * modifierJSON for each modifier, then recurses into the children. Backgrounds and overlays lead
 * back into layoutNodeJSON for the content they carry, so the recursion runs through modifiers as
 * well as children. No state is kept between calls, and since the JSON object keeps insertion
 * order, the order of the assignments is the order of the keys in the output.
 */
#include "layout/LayoutTreeJSON.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace ui {
namespace {

using json = nlohmann::ordered_json;

// Merges several lambdas into one callable for std::visit. The using-declaration brings every call
// operator into one overload set; without it a call would be ambiguous between the bases.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Lets C++17 deduce the lambda types from the braces, since they cannot be spelled out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// JSON has no infinity: unbounded lengths (a frame's maxWidth: .infinity) are the string
// "infinity", so that a reader never sees them as null.
json length(double value) {
  if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
  // Not-a-number is the one length written as null, so null never stands for an unbounded one.
  if (std::isnan(value)) return nullptr;
  return value;
}

json rectJSON(const Rect& r) {
  return {{"x", length(r.origin.x)},
          {"y", length(r.origin.y)},
          {"width", length(r.size.width)},
          {"height", length(r.size.height)}};
}

// Four significant digits keep the text short and steady: 0.857142 becomes "0.8571", and 1 stays
// "1" with no trailing zeros. The longest result of this format fits the buffer with room to
// spare.
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", value);
  return buffer;
}

const char* name(HorizontalAlignment a) {
  switch (a) {
    case HorizontalAlignment::leading:
      return "leading";
    case HorizontalAlignment::center:
      return "center";
    case HorizontalAlignment::trailing:
      return "trailing";
  }
  // Reached only by a value outside the enumerators. Having no default label lets a compiler that
  // checks enum switches point out a newly added case; the other name functions here follow the
  // same pattern.
  return "center";
}

const char* name(VerticalAlignment a) {
  switch (a) {
    case VerticalAlignment::top:
      return "top";
    case VerticalAlignment::center:
      return "center";
    case VerticalAlignment::bottom:
      return "bottom";
    case VerticalAlignment::firstTextBaseline:
      return "firstTextBaseline";
    case VerticalAlignment::lastTextBaseline:
      return "lastTextBaseline";
  }
  return "center";
}

// The platform's names: "center", "topLeading", "bottom"...
std::string name(Alignment a) {
  // A centred axis is left out of the name: centre with top is "top", and centre on both axes is
  // "center" by way of the vertical name.
  if (a.horizontal == HorizontalAlignment::center) return name(a.vertical);
  if (a.vertical == VerticalAlignment::center) return name(a.horizontal);
  std::string h = name(a.horizontal);
  // Here the horizontal name is "leading" or "trailing", so the first letter is lowercase ASCII
  // and the shift is valid: top with "leading" gives "topLeading".
  h[0] = static_cast<char>(h[0] - 'a' + 'A');
  return name(a.vertical) + h;
}

const char* name(TextAlignment a) {
  switch (a) {
    case TextAlignment::leading:
      return "leading";
    case TextAlignment::center:
      return "center";
    case TextAlignment::trailing:
      return "trailing";
  }
  return "leading";
}

const char* name(Font::TextStyle s) {
  using S = Font::TextStyle;
  switch (s) {
    case S::largeTitle:
      return "largeTitle";
    case S::title:
      return "title";
    case S::title2:
      return "title2";
    case S::title3:
      return "title3";
    case S::headline:
      return "headline";
    case S::body:
      return "body";
    case S::callout:
      return "callout";
    case S::subheadline:
      return "subheadline";
    case S::footnote:
      return "footnote";
    case S::caption:
      return "caption";
    case S::caption2:
      return "caption2";
  }
  return "body";
}

const char* name(Font::Weight w) {
  using W = Font::Weight;
  switch (w) {
    case W::ultraLight:
      return "ultraLight";
    case W::thin:
      return "thin";
    case W::light:
      return "light";
    case W::regular:
      return "regular";
    case W::medium:
      return "medium";
    case W::semibold:
      return "semibold";
    case W::bold:
      return "bold";
    case W::heavy:
      return "heavy";
    case W::black:
      return "black";
  }
  return "regular";
}

const char* name(Font::Design d) {
  switch (d) {
    case Font::Design::default_:
      return "default";
    case Font::Design::rounded:
      return "rounded";
    case Font::Design::serif:
      return "serif";
    case Font::Design::monospaced:
      return "monospaced";
  }
  return "default";
}

const char* name(SymbolRenderingMode m) {
  switch (m) {
    case SymbolRenderingMode::monochrome:
      return "monochrome";
    case SymbolRenderingMode::hierarchical:
      return "hierarchical";
    case SymbolRenderingMode::palette:
      return "palette";
    case SymbolRenderingMode::multicolor:
      return "multicolor";
  }
  return "monochrome";
}

const char* name(Color::Name n) {
  switch (n) {
    case Color::Name::rgb:
      return "rgb";
    case Color::Name::white:
      return "white";
    case Color::Name::black:
      return "black";
    case Color::Name::orange:
      return "orange";
    case Color::Name::primary:
      return "primary";
    case Color::Name::secondary:
      return "secondary";
    case Color::Name::clear:
      return "clear";
  }
  return "rgb";
}

const char* name(HierarchicalShapeStyle s) {
  switch (s) {
    case HierarchicalShapeStyle::primary:
      return "primary";
    case HierarchicalShapeStyle::secondary:
      return "secondary";
    case HierarchicalShapeStyle::tertiary:
      return "tertiary";
    case HierarchicalShapeStyle::quaternary:
      return "quaternary";
  }
  return "primary";
}

// Opacity is appended only when it differs from exactly 1, so a plain style keeps its bare name.
std::string withOpacity(std::string base, double opacity) {
  if (opacity == 1) return base;
  return base + ".opacity(" + number(opacity) + ")";
}

// "rgba(0.86,0.35,0.42,1)" for a fixed colour; a named colour by its name, as declared.
std::string colorText(const Color& c) {
  // A fixed colour carries its alpha as the fourth component, so it gets no opacity suffix here. A
  // named colour stays a name because its actual value depends on the colour scheme.
  if (c.name() == Color::Name::rgb)
    return "rgba(" + number(c.red()) + "," + number(c.green()) + "," + number(c.blue()) + "," +
           number(c.alpha()) + ")";
  // The alpha of clear is not written, whatever it is.
  if (c.name() == Color::Name::clear) return "clear";
  return withOpacity(name(c.name()), c.alpha());
}

std::string styleText(const ShapeStyle& s) {
  const std::string base =
      std::visit(Overloaded{[](const Color& c) { return colorText(c); },
                            [](HierarchicalShapeStyle h) { return std::string(name(h)); }},
                 s.style());
  // The style's opacity is added after the colour's own and the two are not multiplied: orange
  // with alpha 0.5 in a style of opacity 0.5 reads "orange.opacity(0.5).opacity(0.5)".
  return withOpacity(base, s.opacity());
}

// Describes the font as declared, not as resolved: either a style or a size, and a weight or
// design only when it departs from the default. The sizes a style stands for appear in the text
// node's own "font".
json fontJSON(const Font& f) {
  json j = json::object();
  if (auto style = f.textStyle())
    j["style"] = name(*style);
  else
    j["size"] = f.size();
  if (auto weight = f.fontWeight()) j["weight"] = name(*weight);
  if (f.design() != Font::Design::default_) j["design"] = name(f.design());
  return j;
}

// Unlike fontJSON, this writes all four keys every time, since a resolved font has no unset parts.
json resolvedFontJSON(const ResolvedFont& f) {
  return {{"size", f.pointSize},
          {"lineHeight", f.lineHeight},
          {"weight", name(f.weight)},
          {"design", name(f.design)}};
}

json edgesJSON(EdgeSet edges) {
  json list = json::array();
  // The braces build a one-element array, so readers get a list in this case too. Other sets are
  // listed in the fixed order below, and an empty set gives an empty array.
  if (edges == EdgeSet::all) return {"all"};
  if (edges.contains(EdgeSet::top)) list.push_back("top");
  if (edges.contains(EdgeSet::leading)) list.push_back("leading");
  if (edges.contains(EdgeSet::bottom)) list.push_back("bottom");
  if (edges.contains(EdgeSet::trailing)) list.push_back("trailing");
  return list;
}

json unitPointJSON(UnitPoint p) {
  return {{"x", p.x}, {"y", p.y}};
}

json frameOptionsJSON(const FrameOptions& o) {
  json j = json::object();
  // An option that was not set leaves no key, which keeps it distinct from one set to zero. Going
  // through length() makes an unbounded maxWidth the string "infinity".
  auto put = [&](const char* key, const std::optional<double>& value) {
    if (value) j[key] = length(*value);
  };
  put("width", o.width);
  put("height", o.height);
  put("minWidth", o.minWidth);
  put("idealWidth", o.idealWidth);
  put("maxWidth", o.maxWidth);
  put("minHeight", o.minHeight);
  put("idealHeight", o.idealHeight);
  put("maxHeight", o.maxHeight);
  j["alignment"] = name(o.alignment);
  return j;
}

// Gives an object with one key, the modifier's name. Each lambda returns json explicitly because
// std::visit needs the same return type from all of them, and there is no catch-all, so a new kind
// of modifier needs its own lambda here.
json modifierJSON(const LaidOutModifier& m) {
  const json bounds = rectJSON(m.bounds);
  // A lambda, so that only backgrounds and overlays pay for the recursion into layoutNodeJSON.
  // Their content should hold exactly one node; an empty one is written as null rather than read
  // out of bounds.
  auto content = [&]() { return m.content.empty() ? json(nullptr) : layoutNodeJSON(m.content[0]); };
  return std::visit(
      Overloaded{
          [&](const FontModifier& f) {
            return json{{"font", fontJSON(f.font)}};
          },
          [&](const ForegroundStyleModifier& f) {
            json styles = json::array();
            for (const ShapeStyle& s : f.styles) styles.push_back(styleText(s));
            return json{{"foregroundStyle", styles}};
          },
          [&](const FrameModifier& f) {
            json j = frameOptionsJSON(f.options);
            j["bounds"] = bounds;
            return json{{"frame", j}};
          },
          [&](const PaddingModifier& p) {
            return json{
                {"padding",
                 {{"edges", edgesJSON(p.edges)}, {"length", p.length}, {"bounds", bounds}}}};
          },
          [&](const LineLimitModifier& l) {
            // The key is written even without a limit, with null as its value, so a modifier that
            // lifts the limit still shows. Both sides are wrapped in json because the conditional
            // operator needs a common type.
            return json{{"lineLimit", l.limit ? json(*l.limit) : json(nullptr)}};
          },
          [&](const MinimumScaleFactorModifier& s) {
            return json{{"minimumScaleFactor", s.factor}};
          },
          [&](const FixedSizeModifier& f) {
            return json{
                {"fixedSize",
                 {{"horizontal", f.horizontal}, {"vertical", f.vertical}, {"bounds", bounds}}}};
          },
          [&](const MultilineTextAlignmentModifier& a) {
            return json{{"multilineTextAlignment", name(a.alignment)}};
          },
          [&](const SymbolRenderingModeModifier& s) {
            return json{{"symbolRenderingMode", name(s.mode)}};
          },
          [&](const AccessibilityHiddenModifier& a) {
            return json{{"accessibilityHidden", a.hidden}};
          },
          [&](const TintModifier& t) {
            return json{{"tint", colorText(t.color)}};
          },
          [&](const ScaleEffectModifier& s) {
            return json{
                {"scaleEffect", {{"x", s.x}, {"y", s.y}, {"anchor", unitPointJSON(s.anchor)}}}};
          },
          [&](const RotationEffectModifier& r) {
            return json{{"rotationEffect",
                         {{"degrees", r.angle.degrees()}, {"anchor", unitPointJSON(r.anchor)}}}};
          },
          [&](const BackgroundModifier& b) {
            return json{
                {"background",
                 {{"alignment", name(b.alignment)}, {"bounds", bounds}, {"content", content()}}}};
          },
          [&](const OverlayModifier& o) {
            return json{
                {"overlay",
                 {{"alignment", name(o.alignment)}, {"bounds", bounds}, {"content", content()}}}};
          },
          [&](const IgnoresSafeAreaModifier& i) {
            // Any regions value other than exactly container or keyboard is reported as "all".
            const char* regions = i.regions == SafeAreaRegions::container  ? "container"
                                  : i.regions == SafeAreaRegions::keyboard ? "keyboard"
                                                                           : "all";
            return json{{"ignoresSafeArea", {{"regions", regions}, {"edges", edgesJSON(i.edges)}}}};
          },
          [&](const ContainerBackgroundModifier& c) {
            // The content view is not written: it is not laid out with this tree, so there is no
            // node to describe. Hosts get it from containerBackground().
            return json{{"containerBackground",
                         {{"placement", c.placement.name}, {"alignment", name(c.alignment)}}}};
          },
          [&](const EnvironmentModifier& e) {
            // Only the key's name is written, not the value that was set.
            return json{{"environment", {{"key", e.name}}}};
          },
      },
      m.modifier);
}

const char* paintName(ShapePaint p) {
  switch (p) {
    case ShapePaint::foreground:
      return "foreground";
    case ShapePaint::fill:
      return "fill";
    case ShapePaint::stroke:
      return "stroke";
    case ShapePaint::strokeBorder:
      return "strokeBorder";
  }
  return "foreground";
}

// Adds the keys of the content type straight into the node's own object rather than a nested one,
// so they must not clash with "type", "frame", "modifiers" or "children". A node without content
// adds nothing.
void addContent(const LayoutContent& content, json& j) {
  std::visit(
      Overloaded{
          [](std::monostate) {},
          [&](const TextLayout& t) {
            j["text"] = t.string;
            j["truncated"] = t.truncated;
            // Derived from the scale for easy querying. The font below is already scaled: 17
            // points at a scale of 0.8 shows a size of 13.6.
            j["scaledDown"] = t.scale < 1;
            j["scale"] = t.scale;
            j["lineCount"] = t.lineCount;
            j["font"] = resolvedFontJSON(t.font);
            // Present only when struck through; the line's style and colour are not written.
            if (t.strikethrough) j["strikethrough"] = true;
          },
          [&](const ImageLayout& i) {
            j["systemName"] = i.systemName;
            j["found"] = i.symbol.has_value();
          },
          [&](const ShapeLayout& s) {
            j["paint"] = paintName(s.shape.paint);
            // Without a style of its own the shape has no "style" key, and "paint" tells how it is
            // painted.
            if (s.shape.style) j["style"] = styleText(*s.shape.style);
            if (s.shape.paint == ShapePaint::stroke || s.shape.paint == ShapePaint::strokeBorder)
              j["lineWidth"] = s.shape.strokeStyle.lineWidth;
            // The full outline, 0 to 1, is the default and is left out; a trim from 0 to 0.75 is
            // written as [0, 0.75].
            if (s.shape.trimFrom != 0 || s.shape.trimTo != 1)
              j["trim"] = {s.shape.trimFrom, s.shape.trimTo};
          },
          [&](const GradientLayout& g) {
            json colors = json::array();
            for (const Color& c : g.gradient.gradient.colors) colors.push_back(colorText(c));
            j["colors"] = colors;
            j["startPoint"] = unitPointJSON(g.gradient.startPoint);
            j["endPoint"] = unitPointJSON(g.gradient.endPoint);
          },
          [&](const ProgressLayout& p) {
            j["value"] = p.value;
            j["total"] = p.total;
          },
          [&](const StackLayout& s) {
            // Overlaid must be tested first, because a ZStack also has a vertical axis and would
            // otherwise lose half of its alignment. The other stacks report only the cross axis:
            // horizontal for a vertical stack, vertical for a horizontal one.
            if (s.overlaid)
              j["alignment"] = name(s.alignment);
            else if (s.axis == Axis::vertical)
              j["alignment"] = name(s.alignment.horizontal);
            else
              j["alignment"] = name(s.alignment.vertical);
            // Null means that no spacing was given; the default the layout pass used instead is
            // not filled in.
            if (!s.overlaid) j["spacing"] = s.spacing ? json(*s.spacing) : json(nullptr);
          },
          [&](const IdentityLayout& i) {
            // Tests whether the optional is set, not its value, so absent optional content still
            // writes "present": false.
            if (i.present) j["present"] = *i.present;
            if (i.branch) j["branch"] = *i.branch;
            // A ForEach without children therefore has no "ids" key at all. Each id is pushed as
            // the type it holds, not converted to a string.
            if (!i.ids.empty()) {
              json ids = json::array();
              for (const ElementID& id : i.ids)
                std::visit([&](const auto& value) { ids.push_back(value); }, id);
              j["ids"] = ids;
            }
          },
      },
      content);
}

}  // namespace

json layoutNodeJSON(const LayoutNode& node) {
  json j;
  j["type"] = node.type;
  j["frame"] = rectJSON(node.frame);
  // Left out when equal to "frame", as for a view whose modifiers do not change its rectangle;
  // readers should then fall back to "frame".
  if (node.contentFrame != node.frame) j["contentFrame"] = rectJSON(node.contentFrame);
  addContent(node.content, j);
  json modifiers = json::array();
  for (const LaidOutModifier& m : node.modifiers) modifiers.push_back(modifierJSON(m));
  // Assigned even when empty, and as an array from the start, so readers can iterate without
  // checking for null; "children" works the same way.
  j["modifiers"] = modifiers;
  json children = json::array();
  // Children keep the order they have in the tree, which is what lets the "ids" of a ForEach be
  // matched to them by index.
  for (const LayoutNode& child : node.children) children.push_back(layoutNodeJSON(child));
  j["children"] = children;
  return j;
}

json layoutTreeJSON(const LayoutTree& tree) {
  json j;
  j["bounds"] = rectJSON(tree.bounds);
  j["root"] = layoutNodeJSON(tree.root);
  return j;
}

}  // namespace ui
