#include "render/DisplayListBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/ShapeOutline.h"
#include "values/ColorResolution.h"

namespace ui {
namespace {

// The platform's fill behind a progress bar, per scheme.
RGBA progressTrack(ColorScheme scheme) {
  return scheme == ColorScheme::dark ? RGBA{120 / 255.0, 120 / 255.0, 128 / 255.0, 0.36}
                                     : RGBA{120 / 255.0, 120 / 255.0, 128 / 255.0, 0.2};
}

// The i-th foreground style in force: palette rendering gives each symbol layer its own (the
// last for any further layer); everything else paints with the first; none set is primary.
ShapeStyle foregroundStyle(const PaintContext& paint, std::size_t layer = 0) {
  if (paint.foregroundStyles.empty()) return ShapeStyle::primary;
  if (paint.symbolRenderingMode != SymbolRenderingMode::palette) layer = 0;
  return paint.foregroundStyles[std::min(layer, paint.foregroundStyles.size() - 1)];
}

RGBA resolved(const ShapeStyle& style, const PaintContext& paint) {
  return resolve(style, paint.colorScheme);
}

// The transform that maps about `anchor` of `bounds`: scale or rotation with that point fixed.
AffineTransform aboutAnchor(const AffineTransform& transform, const Rect& bounds,
                            UnitPoint anchor) {
  const double ax = bounds.minX() + anchor.x * bounds.size.width;
  const double ay = bounds.minY() + anchor.y * bounds.size.height;
  return AffineTransform::translation(ax, ay).concatenating(
      transform.concatenating(AffineTransform::translation(-ax, -ay)));
}

// Paths are made only for rectangles that drawing can take: finite, of no negative size.
bool drawable(const Rect& r) {
  return std::isfinite(r.minX()) && std::isfinite(r.minY()) && std::isfinite(r.size.width) &&
         std::isfinite(r.size.height) && r.size.width >= 0 && r.size.height >= 0;
}

class Builder {
 public:
  explicit Builder(std::vector<DisplayCommand>& commands) : commands_(commands) {}

  void node(const LayoutNode& n) { level(n, n.modifiers.size()); }

 private:
  // Draws `n` with its innermost `count` modifiers applied.
  void level(const LayoutNode& n, std::size_t count) {
    if (count == 0) return content(n);
    const LaidOutModifier& m = n.modifiers[count - 1];
    if (std::holds_alternative<BackgroundModifier>(m.modifier)) {
      for (const LayoutNode& decoration : m.content) node(decoration);
      level(n, count - 1);
    } else if (std::holds_alternative<OverlayModifier>(m.modifier)) {
      level(n, count - 1);
      for (const LayoutNode& decoration : m.content) node(decoration);
    } else if (const auto* s = std::get_if<ScaleEffectModifier>(&m.modifier)) {
      transformed(aboutAnchor(AffineTransform::scale(s->x, s->y), m.bounds, s->anchor), n, count);
    } else if (const auto* r = std::get_if<RotationEffectModifier>(&m.modifier)) {
      transformed(aboutAnchor(AffineTransform::rotation(r->angle), m.bounds, r->anchor), n, count);
    } else {
      // Container backgrounds are the host's to draw; other modifiers act through layout or
      // the paint context.
      level(n, count - 1);
    }
  }

  void transformed(const AffineTransform& transform, const LayoutNode& n, std::size_t count) {
    // A view scaled to nothing, or by no number at all, shows nothing; backends could not
    // take its transform.
    const double determinant = transform.a * transform.d - transform.b * transform.c;
    if (!std::isfinite(determinant) || determinant == 0 || !std::isfinite(transform.tx) ||
        !std::isfinite(transform.ty))
      return;
    commands_.push_back(Save{transform});
    level(n, count - 1);
    commands_.push_back(Restore{});
  }

  void content(const LayoutNode& n) {
    std::visit([&](const auto& c) { draw(n, c); }, n.content);
    for (const LayoutNode& child : n.children) node(child);
  }

  void draw(const LayoutNode&, std::monostate) {}
  void draw(const LayoutNode&, const StackLayout&) {}
  void draw(const LayoutNode&, const IdentityLayout&) {}

  void draw(const LayoutNode& n, const TextLayout& t) {
    const ColorScheme scheme = n.paint.colorScheme;
    const RGBA color =
        t.color ? resolve(*t.color, scheme) : resolved(foregroundStyle(n.paint), n.paint);
    DrawText text{t.string, t.font, n.contentFrame, color, t.lineLimit, t.alignment, {}};
    if (t.strikethrough)
      text.strikethrough =
          t.strikethrough->color ? resolve(*t.strikethrough->color, scheme) : color;
    commands_.push_back(std::move(text));
  }

  void draw(const LayoutNode& n, const ImageLayout& image) {
    if (!image.symbol) return;
    const AffineTransform at =
        AffineTransform::translation(n.contentFrame.minX(), n.contentFrame.minY());
    for (std::size_t i = 0; i < image.symbol->layers.size(); ++i)
      commands_.push_back(FillPath{image.symbol->layers[i].applying(at),
                                   resolved(foregroundStyle(n.paint, i), n.paint)});
  }

  void draw(const LayoutNode& n, const ShapeLayout& s) {
    const ShapeNode& shape = s.shape;
    const ShapeStyle style = shape.style.value_or(foregroundStyle(n.paint));
    const RGBA color = resolved(style, n.paint);
    Rect rect = n.contentFrame;
    if (!drawable(rect)) return;
    switch (shape.paint) {
      case ShapePaint::foreground:
      case ShapePaint::fill:
        if (Path path = shapeOutline(shape, rect); !path.isEmpty())
          commands_.push_back(FillPath{std::move(path), color});
        return;
      case ShapePaint::strokeBorder: {
        // Inside the outline: the shape inset by half the line width, so the stroke's outer
        // edge lies on the frame.
        const double half = shape.strokeStyle.lineWidth / 2;
        rect = rect.insetBy(half, half);
        if (rect.size.width < 0 || rect.size.height < 0) return;
        [[fallthrough]];
      }
      case ShapePaint::stroke:
        if (Path path = shapeOutline(shape, rect); !path.isEmpty())
          commands_.push_back(StrokePath{std::move(path), color, shape.strokeStyle});
        return;
    }
  }

  void draw(const LayoutNode& n, const GradientLayout& g) {
    const std::vector<Color>& colors = g.gradient.gradient.colors;
    const Rect& r = n.contentFrame;
    if (colors.empty() || !drawable(r)) return;
    auto at = [&](UnitPoint p) {
      return Point{r.minX() + p.x * r.size.width, r.minY() + p.y * r.size.height};
    };
    LinearGradientPaint paint{at(g.gradient.startPoint), at(g.gradient.endPoint), {}};
    // Without locations the stops are spread evenly from start to end.
    const std::size_t last = colors.size() - 1;
    for (std::size_t i = 0; i < colors.size(); ++i)
      paint.stops.push_back({last == 0 ? 0.0 : static_cast<double>(i) / static_cast<double>(last),
                             resolve(colors[i], n.paint.colorScheme)});
    Path path;
    path.addRect(r);
    commands_.push_back(FillPath{std::move(path), std::move(paint)});
  }

  void draw(const LayoutNode& n, const ProgressLayout& p) {
    const Rect& r = n.contentFrame;
    if (!drawable(r)) return;
    const double radius = r.size.height / 2;
    Path track;
    track.addRoundedRect(r, radius, RoundedCornerStyle::circular);
    commands_.push_back(FillPath{std::move(track), progressTrack(n.paint.colorScheme)});

    // A total that is not positive, or values that are not numbers, show an empty bar.
    double fraction = p.total > 0 ? p.value / p.total : 0;
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
    if (fraction <= 0) return;
    Path bar;
    bar.addRoundedRect({r.origin, {r.size.width * fraction, r.size.height}}, radius,
                       RoundedCornerStyle::circular);
    commands_.push_back(FillPath{std::move(bar), resolveTint(n.paint.tint, n.paint.colorScheme)});
  }

  std::vector<DisplayCommand>& commands_;
};

}  // namespace

void appendDisplayCommands(const LayoutTree& tree, std::vector<DisplayCommand>& commands) {
  Builder(commands).node(tree.root);
}

DisplayList makeDisplayList(const LayoutTree& tree) {
  DisplayList list;
  list.size = {std::max(0.0, tree.bounds.maxX()), std::max(0.0, tree.bounds.maxY())};
  appendDisplayCommands(tree, list.commands);
  return list;
}

}  // namespace ui
