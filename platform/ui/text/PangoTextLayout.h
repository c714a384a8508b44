#pragma once

// Text laid out line by line with Pango: what the measurer reports and what the Cairo backend
// draws come from this one function, so drawing keeps the lines that were measured.

#include <pango/pango.h>

#include <memory>
#include <vector>

#include "text/PangoFonts.h"
#include "text/TextMeasurer.h"

namespace ui {

struct LaidOutLine {
  std::shared_ptr<PangoLayout> owner;  // keeps `line` alive
  PangoLayoutLine* line = nullptr;
  double width = 0;  // logical, in points
  bool rightToLeft = false;
  double baseline = 0;  // from the top of the text
};

struct LaidOutText {
  std::vector<LaidOutLine> lines;
  TextMeasurement measurement;
  double strikethroughOffset = 0;  // of the top of the line through the text, above the baseline
  double strikethroughThickness = 0;
};

// Wraps at the request's width (between words, inside a word only when it alone is wider
// than the line), keeps at most the line limit, and ends the last kept line with a tail
// ellipsis when text is cut. Every line is the font's line height tall, with the primary
// face's ascent and descent centred in it, whatever fallback faces the line uses. Laid out
// again in its measured width, a text keeps its lines (given room for its widest word).
LaidOutText layOutText(PangoContext* context, const TextMeasureRequest& request);

// Where `line` starts in a box of `boxWidth`: leading is the start of its paragraph's writing
// direction, so right-to-left text aligns to the right.
double lineOffset(const LaidOutLine& line, double boxWidth, TextAlignment alignment);

}  // namespace ui
