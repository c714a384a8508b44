#include <algorithm>
#include <cmath>

#include "layout/FontMetrics.h"
#include "layout/LayoutPass.h"
#include "text/TextPrefix.h"

namespace ui {
namespace {

// Scale factors are searched in hundredths.
constexpr int kScaleSteps = 100;

}  // namespace

TextMeasurement LayoutPass::measureTextOnce(const ResolvedNode& node, std::string_view text,
                                            const ResolvedFont& font, std::optional<double> width,
                                            std::optional<int> lineLimit, TextAlignment alignment) {
  // Lines that fit a width as they stand are not wrapped by it, so one measurement without a
  // width answers every proposal at least as wide: stacks probe texts with many of them.
  if (width) {
    const TextMeasurement ideal =
        measureTextOnce(node, text, font, std::nullopt, lineLimit, alignment);
    if (ideal.size.width <= *width) return ideal;
  }
  // Lines that fit a limit are not cut by it, so a measurement that kept all its lines
  // answers every larger limit too.
  auto& runs = textRuns_[std::make_tuple(static_cast<const void*>(&node), width.has_value(),
                                         width.value_or(0), font.pointSize)];
  for (const auto& [limit, m] : runs)
    if (limit == lineLimit || (!m.truncated && (!lineLimit || m.lineCount <= *lineLimit))) return m;
  TextMeasureRequest request{text, font, width, lineLimit, alignment};
  const TextMeasurement m = measurer_.measure(request);
  runs.emplace_back(lineLimit, m);
  return m;
}

// A text wraps at the proposed width and keeps at most its line limit, and no more lines
// than the proposed height holds (one at least). When it does not fit, it shrinks down to
// its minimum scale factor: the largest scale (in hundredths) at which it fits; if it does
// not fit even at the minimum, it is cut with an ellipsis at the minimum. Of a very long text
// only a prefix is measured and drawn, the one for the unscaled font (a smaller font may hold
// more), and the text counts as truncated.
const TextResult& LayoutPass::measureText(const ResolvedNode& node, ProposedSize p) {
  const Key k = key(&node, 0, p);
  if (auto it = texts_.find(k); it != texts_.end()) return it->second;
  const TextPrefix shown = laidOutPrefix(node.string, laidOutTextBytes(node.font.pointSize));

  const EnvironmentValues& env = *node.environment;
  const std::optional<double> width =
      p.width && std::isfinite(*p.width) ? p.width : std::optional<double>{};
  const TextAlignment alignment = env.multilineTextAlignment;
  std::optional<int> limit = env.lineLimit;
  if (limit) limit = std::max(1, *limit);

  auto attempt = [&](int steps) {
    TextResult r;
    r.text = shown.text;
    r.scale = static_cast<double>(steps) / kScaleSteps;
    r.font = steps == kScaleSteps ? node.font : scaled(node.font, r.scale);
    r.lineLimit = limit;
    if (p.height && std::isfinite(*p.height) && r.font.lineHeight > 0) {
      const int fitting =
          std::max(1, static_cast<int>(std::floor(*p.height / r.font.lineHeight + 1e-9)));
      r.lineLimit = r.lineLimit ? std::min(*r.lineLimit, fitting) : fitting;
    }
    r.measurement = measureTextOnce(node, shown.text, r.font, width, r.lineLimit, alignment);
    return r;
  };

  TextResult result = attempt(kScaleSteps);
  const double minimumScale = std::clamp(env.minimumScaleFactor, 0.01, 1.0);
  if (result.measurement.truncated && minimumScale < 1) {
    int low = static_cast<int>(std::ceil(minimumScale * kScaleSteps - 1e-9));
    int high = kScaleSteps - 1;
    TextResult smallest = attempt(low);
    if (smallest.measurement.truncated) {
      result = smallest;
    } else {
      // attempt(low) fits; find the largest step that does.
      while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (attempt(mid).measurement.truncated)
          high = mid - 1;
        else
          low = mid;
      }
      result = attempt(low);
    }
  }
  result.measurement.truncated = result.measurement.truncated || shown.cut;
  return texts_.emplace(k, std::move(result)).first->second;
}

}  // namespace ui
