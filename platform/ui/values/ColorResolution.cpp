/*
 * Turns named colours, hierarchical levels and shape styles into plain RGBA for a light or dark
 * scheme. The ShapeStyle overload dispatches to the colour or level overload, and the named
 * colours primary and secondary go on to the level overload, so their values are kept in one
 * place. Opacity is multiplied into the alpha at each step.
 */
#include "values/ColorResolution.h"

namespace ui {
namespace {

constexpr RGBA rgb255(double r, double g, double b, double a = 1) {
  return {r / 255.0, g / 255.0, b / 255.0, a};
}

// The levels below primary share this grey and differ only in alpha.
RGBA label(double alpha, ColorScheme scheme) {
  return scheme == ColorScheme::dark ? rgb255(235, 235, 245, alpha) : rgb255(60, 60, 67, alpha);
}

}  // namespace

RGBA withOpacity(RGBA color, double opacity) {
  color.alpha *= opacity;
  return color;
}

RGBA resolve(HierarchicalShapeStyle level, ColorScheme scheme) {
  const bool dark = scheme == ColorScheme::dark;
  switch (level) {
    case HierarchicalShapeStyle::primary:
      return dark ? RGBA{1, 1, 1, 1} : RGBA{0, 0, 0, 1};
    case HierarchicalShapeStyle::secondary:
      return label(0.6, scheme);
    case HierarchicalShapeStyle::tertiary:
      return label(0.3, scheme);
    case HierarchicalShapeStyle::quaternary:
      return label(dark ? 0.16 : 0.18, scheme);
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  return {0, 0, 0, 1};
}

RGBA resolve(const Color& color, ColorScheme scheme) {
  const bool dark = scheme == ColorScheme::dark;
  // Named colours carry their opacity in alpha, applied over the scheme's own alpha.
  const double opacity = color.alpha();
  switch (color.name()) {
    case Color::Name::rgb:
      return {color.red(), color.green(), color.blue(), color.alpha()};
    case Color::Name::white:
      return {1, 1, 1, opacity};
    case Color::Name::black:
      return {0, 0, 0, opacity};
    case Color::Name::clear:
      // Clear stays fully transparent whatever opacity the colour carries.
      return {0, 0, 0, 0};
    case Color::Name::orange:
      return withOpacity(dark ? rgb255(255, 159, 10) : rgb255(255, 149, 0), opacity);
    case Color::Name::primary:
      return withOpacity(resolve(HierarchicalShapeStyle::primary, scheme), opacity);
    case Color::Name::secondary:
      // `Color::secondary.opacity(0.5)` ends with alpha 0.6 x 0.5 = 0.3.
      return withOpacity(resolve(HierarchicalShapeStyle::secondary, scheme), opacity);
  }
  return {0, 0, 0, opacity};
}

RGBA resolve(const ShapeStyle& style, ColorScheme scheme) {
  // The overload is chosen by the alternative held. A colour's own opacity is already in `base`,
  // so 0.5 on the colour and 0.5 on the style give 0.25.
  const RGBA base = std::visit([&](const auto& s) { return resolve(s, scheme); }, style.style());
  return withOpacity(base, style.opacity());
}

RGBA resolveTint(const std::optional<Color>& tint, ColorScheme scheme) {
  if (tint) return resolve(*tint, scheme);
  return scheme == ColorScheme::dark ? rgb255(10, 132, 255) : rgb255(0, 122, 255);
}

}  // namespace ui
