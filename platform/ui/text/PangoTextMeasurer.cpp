/*
 * Measures by doing the full layout and keeping only its numbers.
 */
#include "text/PangoTextMeasurer.h"

#include "text/PangoTextLayout.h"

namespace ui {

TextMeasurement PangoTextMeasurer::measure(const TextMeasureRequest& request) const {
  const GObjectPtr<PangoContext> context = fonts_.fonts().makeContext();
  // The shaped lines go with the temporary result.
  return layOutText(context.get(), request).measurement;
}

}  // namespace ui
