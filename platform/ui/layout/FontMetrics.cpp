/*
 * Turns a declared font into the numbers text is measured with: point size, line height, weight
 * and design. Named styles take theirs from a fixed table, explicit sizes derive the line height,
 * and scaled() multiplies a font that is already resolved.
 */
#include "layout/FontMetrics.h"

#include <algorithm>
#include <cmath>

namespace ui {

TextStyleMetrics textStyleMetrics(Font::TextStyle style) {
  using S = Font::TextStyle;
  using W = Font::Weight;
  switch (style) {
    case S::largeTitle:
      return {34, 41, W::regular};
    case S::title:
      return {28, 34, W::regular};
    case S::title2:
      return {22, 28, W::regular};
    case S::title3:
      return {20, 25, W::regular};
    case S::headline:
      return {17, 22, W::semibold};
    case S::body:
      return {17, 22, W::regular};
    case S::callout:
      return {16, 21, W::regular};
    case S::subheadline:
      return {15, 20, W::regular};
    case S::footnote:
      return {13, 18, W::regular};
    case S::caption:
      return {12, 16, W::regular};
    case S::caption2:
      return {11, 13, W::regular};
  }
  return {17, 22, W::regular};
}

ResolvedFont resolveFont(const std::optional<Font>& font) {
  const Font f = font.value_or(Font::body);
  ResolvedFont resolved;
  resolved.design = f.design();
  if (auto style = f.textStyle()) {
    const TextStyleMetrics metrics = textStyleMetrics(*style);
    resolved.pointSize = metrics.pointSize;
    resolved.lineHeight = metrics.lineHeight;
    // A weight set on the font wins over the style's own, so a headline is semibold only when no
    // weight was set.
    resolved.weight = f.fontWeight().value_or(metrics.weight);
  } else {
    resolved.pointSize = std::max(0.0, f.size());
    // 13 gives 15.6, rounded to 16; 0.4 gives 0.48, which rounds to 0, so the max keeps 0.4.
    resolved.lineHeight = std::max(resolved.pointSize, std::round(resolved.pointSize * 1.2));
    resolved.weight = f.fontWeight().value_or(Font::Weight::regular);
  }
  return resolved;
}

ResolvedFont scaled(const ResolvedFont& font, double scale) {
  ResolvedFont result = font;
  result.pointSize *= scale;
  result.lineHeight *= scale;
  return result;
}

}  // namespace ui
