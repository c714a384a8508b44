#pragma once

#include "text/FontLibrary.h"
#include "text/TextMeasurer.h"

namespace ui {

// Real text: shaped with Pango (HarfBuzz) in the faces of a font library, so any script Pango
// shapes lays out as it will be drawn. Draw with a backend made from the same library.
class PangoTextMeasurer final : public TextMeasurer {
 public:
  explicit PangoTextMeasurer(FontLibrary fonts = FontLibrary::standard())
      : fonts_(std::move(fonts)) {}
  TextMeasurement measure(const TextMeasureRequest& request) const override;

  const FontLibrary& fonts() const { return fonts_; }

 private:
  FontLibrary fonts_;
};

}  // namespace ui
