#pragma once

#include "text/TextMeasurer.h"

namespace ui {

// A measurer for tests: every Unicode scalar is `glyphWidth` times the point size wide, lines
// are the font's line height, and the baseline sits 0.8 point sizes below the top of the
// line's glyph box (the glyph box centred in the line). Wraps greedily at spaces, breaks a
// word that is wider than a line between characters, drops the spaces at a break, and ends
// the last kept line with "…" (one glyph) when text is cut. Exact and fast.
class FixedWidthTextMeasurer final : public TextMeasurer {
 public:
  explicit FixedWidthTextMeasurer(double glyphWidth = 0.5) : glyphWidth_(glyphWidth) {}
  TextMeasurement measure(const TextMeasureRequest& request) const override;

  double glyphWidth() const { return glyphWidth_; }

 private:
  double glyphWidth_;
};

}  // namespace ui
