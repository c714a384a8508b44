#include "symbols/SymbolCatalog.h"

#include <algorithm>
#include <array>

#include "symbols/SymbolGeometry.h"

namespace ui {
namespace {

using symbols::addCircle;
using symbols::addRing;
using symbols::addRoundedBox;
using symbols::addStrokedPolyline;

// Artwork is drawn in ems (multiples of the point size), y down, in a design box whose
// baseline is given from its top. Symbols sit with their middle near the middle of capital
// letters, about 0.36 em above the baseline, as text-like glyphs do.
struct Artwork {
  Size box;
  double baseline = 0;
  std::vector<Path> layers;
};

constexpr double kMiddleAboveBaseline = 0.36;

// The width of lines at each weight, in ems: the regular weight is about as heavy as the
// stems of regular text.
double lineWidth(Font::Weight weight) {
  constexpr std::array<double, 9> widths{0.035, 0.048, 0.068, 0.09, 0.102, 0.115, 0.13, 0.15, 0.17};
  return widths[static_cast<std::size_t>(weight)];
}

// A design box of `height` ems centred on the middle of the line.
double centredBaseline(double height) {
  return height / 2 + kMiddleAboveBaseline;
}

Artwork circle(double w) {
  Path p;
  addRing(p, {0.45, 0.45}, 0.45, w);
  return {{0.9, 0.9}, centredBaseline(0.9), {p}};
}

Artwork checkmarkCircleFill(double w) {
  Path p;
  addCircle(p, {0.45, 0.45}, 0.45);
  addStrokedPolyline(p, {{0.26, 0.47}, {0.39, 0.6}, {0.64, 0.31}}, std::max(w * 1.15, 0.06), true);
  return {{0.9, 0.9}, centredBaseline(0.9), {p}};
}

Artwork checkmark(double w) {
  Path p;
  const double width = w * 1.25;
  const double m = width / 2;
  addStrokedPolyline(p, {{m, 0.44}, {0.3, 0.72 - m}, {0.84 - m, m}}, width);
  return {{0.84, 0.72}, centredBaseline(0.72), {p}};
}

Artwork clock(double w) {
  Path p;
  const Point c{0.45, 0.45};
  addRing(p, c, 0.45, w);
  addStrokedPolyline(p, {{c.x, 0.2}, c, {0.62, 0.55}}, w);
  return {{0.9, 0.9}, centredBaseline(0.9), {p}};
}

// A wall calendar: a frame with a solid header band and a grid of days; with a badge, the
// frame leaves room around the badge's disc.
struct Badge {
  Point centre;
  double radius;
  double gap;
};

void addCalendar(Path& p, Rect r, double w, const std::optional<Badge>& badge = std::nullopt) {
  const double corner = r.size.width * 0.17;
  const double header = r.size.height * 0.27;
  const Rect inner{{r.minX() + w, r.minY() + header},
                   {r.size.width - 2 * w, r.size.height - header - w}};
  if (badge) {
    const double room = badge->radius + badge->gap;
    symbols::addNotchedBox(p, r, corner, badge->centre, room);
    symbols::addNotchedBox(p, inner, std::max(corner - w, 0.01), badge->centre, room, true);
  } else {
    addRoundedBox(p, r, corner);
    addRoundedBox(p, inner, std::max(corner - w, 0.01), true);
  }
  const double cell = r.size.width * 0.105;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double x = r.minX() + r.size.width * (0.27 + 0.23 * column) - cell / 2;
      const double y = r.minY() + r.size.height * (0.5 + 0.22 * row) - cell / 2;
      addRoundedBox(p, {{x, y}, {cell, cell}}, cell * 0.25);
    }
  }
}

Artwork calendar(double w) {
  Path p;
  addCalendar(p, {{0, 0}, {0.98, 0.9}}, w);
  return {{0.98, 0.9}, centredBaseline(0.9), {p}};
}

// The calendar with a round badge on its top right corner, a bar cut out of the badge.
Artwork calendarBadgeMinus(double w) {
  Path p;
  const Badge badge{{0.9, 0.22}, 0.22, 0.07};
  addCalendar(p, {{0, 0.14}, {0.86, 0.82}}, w, badge);
  addCircle(p, badge.centre, badge.radius);
  addStrokedPolyline(p, {{0.81, badge.centre.y}, {0.99, badge.centre.y}}, std::max(w, 0.05), true);
  return {{1.12, 0.96}, 0.14 + centredBaseline(0.82), {p}};
}

// A tilted beach umbrella with a scalloped canopy, its pole, and a mound of sand.
Artwork beachUmbrellaFill(double w) {
  Path canopy;
  const Point top{0, 0};
  const double r = 0.42;
  canopy.addArc(top, r, Angle::degrees(180), Angle::degrees(360));
  for (int i = 0; i < 3; ++i) {
    const double cx = r - r / 3 * (2 * i + 1);
    canopy.addArc({cx, 0}, r / 3, Angle::degrees(0), Angle::degrees(-180), false);
  }
  canopy.closeSubpath();
  addStrokedPolyline(canopy, {{0, -0.02}, {0, 0.56}}, std::max(w, 0.06));
  const AffineTransform tilt = AffineTransform::translation(0.5, 0.5)
                                   .concatenating(AffineTransform::rotation(Angle::degrees(-22)))
                                   .concatenating(AffineTransform::translation(0, -0.12));
  Path p = canopy.applying(tilt);
  p.move({0.08, 0.94});
  p.addCurve({0.3, 0.72}, {0.7, 0.72}, {0.96, 0.94});
  p.closeSubpath();
  return {{1.0, 0.94}, centredBaseline(0.94), {p}};
}

// Two layers: the half sun with its rays, then the horizon under it.
Artwork sunHorizonFill(double w) {
  Path sun;
  const Point c{0.55, 0.56};
  const double r = 0.24;
  sun.addArc(c, r, Angle::degrees(180), Angle::degrees(360));
  sun.closeSubpath();
  const double ray = std::max(w, 0.06);
  for (double degrees : {180.0, 225.0, 270.0, 315.0, 360.0}) {
    const Angle a = Angle::degrees(degrees);
    const Point dir{std::cos(a.radians), std::sin(a.radians)};
    addStrokedPolyline(sun,
                       {{c.x + dir.x * 0.35, c.y + dir.y * 0.35},
                        {c.x + dir.x * (0.52 - ray / 2), c.y + dir.y * (0.52 - ray / 2)}},
                       ray);
  }
  Path horizon;
  const double bar = std::max(w * 1.1, 0.07);
  addStrokedPolyline(horizon, {{bar / 2, 0.74}, {1.1 - bar / 2, 0.74}}, bar);
  return {{1.1, 0.74 + bar / 2}, centredBaseline(0.74 + bar / 2), {sun, horizon}};
}

using Draw = Artwork (*)(double);
struct Entry {
  std::string_view name;
  Draw draw;
};
constexpr std::array<Entry, 8> kCatalog{{
    {"beach.umbrella.fill", beachUmbrellaFill},
    {"calendar", calendar},
    {"calendar.badge.minus", calendarBadgeMinus},
    {"checkmark", checkmark},
    {"checkmark.circle.fill", checkmarkCircleFill},
    {"circle", circle},
    {"clock", clock},
    {"sun.horizon.fill", sunHorizonFill},
}};

}  // namespace

std::optional<SymbolImage> systemSymbol(std::string_view name, double pointSize,
                                        Font::Weight weight) {
  const auto entry = std::find_if(kCatalog.begin(), kCatalog.end(),
                                  [&](const Entry& e) { return e.name == name; });
  if (entry == kCatalog.end()) return std::nullopt;
  if (!(pointSize > 0)) return SymbolImage{};  // nothing to draw, but a known symbol
  const Artwork art = entry->draw(lineWidth(weight));

  // Lines of heavy weights may reach past the design box: the image grows to hold them and
  // the baseline moves with its top.
  double x0 = 0, y0 = 0, x1 = art.box.width, y1 = art.box.height;
  for (const Path& layer : art.layers) {
    const Rect b = layer.boundingRect();
    x0 = std::min(x0, b.minX()), y0 = std::min(y0, b.minY());
    x1 = std::max(x1, b.maxX()), y1 = std::max(y1, b.maxY());
  }
  const AffineTransform toPoints = AffineTransform::scale(pointSize, pointSize)
                                       .concatenating(AffineTransform::translation(-x0, -y0));
  SymbolImage image;
  image.size = {(x1 - x0) * pointSize, (y1 - y0) * pointSize};
  image.baseline = (art.baseline - y0) * pointSize;
  for (const Path& layer : art.layers) image.layers.push_back(layer.applying(toPoints));
  return image;
}

}  // namespace ui
