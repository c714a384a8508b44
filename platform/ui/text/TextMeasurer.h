#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geometry/Geometry.h"
#include "values/Alignment.h"
#include "values/Font.h"

namespace ui {

// A font with everything resolved: the face to use and the line height of one line.
struct ResolvedFont {
  Font::Design design = Font::Design::default_;  // picks the family (Inter, rounded face, ...)
  Font::Weight weight = Font::Weight::regular;
  double pointSize = 17;
  double lineHeight = 22;
  friend bool operator==(const ResolvedFont&, const ResolvedFont&) = default;
};

struct TextMeasureRequest {
  std::string_view text;
  ResolvedFont font;
  std::optional<double> width;   // wrap width; none: one line per paragraph, unbounded
  std::optional<int> lineLimit;  // none: as many lines as needed
  TextAlignment alignment = TextAlignment::leading;
};

struct TextMeasurement {
  Size size;                 // of the laid-out lines (the widest line, lines x line height)
  double firstBaseline = 0;  // from the top
  double lastBaseline = 0;
  int lineCount = 0;
  bool truncated = false;  // cut at the line limit or the width, with a tail ellipsis
};

// Measures text as it will be drawn. Implementations must be deterministic and keep no state
// between calls that changes a result; measure may be called many times for one text. A width
// at least as wide as the text measured without a width must give that same measurement:
// layout measures once without a width and reuses it for every wider proposal.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextMeasurement measure(const TextMeasureRequest& request) const = 0;
};

}  // namespace ui
