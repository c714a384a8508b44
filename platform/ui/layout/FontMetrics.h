#pragma once

#include <optional>

#include "text/TextMeasurer.h"
#include "values/Font.h"

namespace ui {

// The phone platform's text styles at its default text size.
struct TextStyleMetrics {
  double pointSize;
  double lineHeight;
  Font::Weight weight;
};
TextStyleMetrics textStyleMetrics(Font::TextStyle style);

// The face, size and line height of a font; no font means the body style. A system font of a
// given size gets a line height of round(size x 1.2), never less than the size itself.
ResolvedFont resolveFont(const std::optional<Font>& font);

// The same font at `scale` times its size, line height included.
ResolvedFont scaled(const ResolvedFont& font, double scale);

}  // namespace ui
