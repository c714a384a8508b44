#pragma once

#include <optional>

#include "values/Color.h"
#include "values/ShapeStyle.h"

namespace ui {

// Colours as the phone platform resolves them for a colour scheme: its label colours for the
// hierarchical levels and Color.primary/secondary, its system orange.
RGBA resolve(const Color& color, ColorScheme scheme);
RGBA resolve(HierarchicalShapeStyle level, ColorScheme scheme);
RGBA resolve(const ShapeStyle& style, ColorScheme scheme);  // the style's opacity applied

// The tint in force, or the platform's default tint (its system blue) when none is set.
RGBA resolveTint(const std::optional<Color>& tint, ColorScheme scheme);

RGBA withOpacity(RGBA color, double opacity);

}  // namespace ui
