#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "geometry/Path.h"
#include "values/Font.h"

namespace ui {

// One system symbol drawn at a point size and weight, in points with the origin at the top
// left of its bounds. Layers are painted in order; in palette rendering layer i takes the
// i-th foreground style (the last style for any further layer), otherwise all take the first.
struct SymbolImage {
  Size size;
  double baseline = 0;       // from the top: where the symbol sits on a line of text
  std::vector<Path> layers;  // filled with the non-zero rule
};

// The symbols are our own vector artwork. An unknown name gives none: it draws nothing and
// takes no space.
std::optional<SymbolImage> systemSymbol(std::string_view name, double pointSize,
                                        Font::Weight weight);

}  // namespace ui
