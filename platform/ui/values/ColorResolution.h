#pragma once

#include <optional>

#include "values/Color.h"
#include "values/ShapeStyle.h"

namespace ui {

// Colours as the phone platform resolves them for a colour scheme: its label colours for the
// hierarchical levels and Color.primary/secondary, its system orange, its system blue as the
// default tint.
RGBA resolve(const Color& color, ColorScheme scheme);
RGBA resolve(HierarchicalShapeStyle level, ColorScheme scheme);
RGBA resolve(const ShapeStyle& style, ColorScheme scheme);  // the style's opacity applied

Color defaultTint();  // the system blue, resolved per scheme like a named colour
RGBA resolveTint(const std::optional<Color>& tint, ColorScheme scheme);

RGBA withOpacity(RGBA color, double opacity);

}  // namespace ui
