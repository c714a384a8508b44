#pragma once

#include <vector>

#include "render/Canvas.h"
#include "text/FontLibrary.h"

typedef struct _cairo cairo_t;

namespace ui {

// Draws display commands onto a Cairo context, in the context's user space (points; the
// caller sets the scale). Text is laid out again with `fonts`, exactly as it was measured.
//
// Commands that Cairo cannot draw are skipped rather than let them poison the whole picture:
// paths with coordinates that are not finite, strokes without a positive width, and
// everything inside a Save whose transform is not invertible (a scale of zero) or whose
// opacity is zero.
class CairoCanvas final : public Canvas {
 public:
  CairoCanvas(cairo_t* cr, const FontLibrary& fonts);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void save(const Save& state) override;
  void restore() override;
  void fill(const FillPath& command) override;
  void stroke(const StrokePath& command) override;
  void drawText(const DrawText& command) override;

 private:
  struct Level {
    bool hidden = false;  // nothing inside draws
    bool group = false;   // drawn into a group, painted at `opacity` on restore
    double opacity = 1;
  };
  bool hidden() const { return !levels_.empty() && levels_.back().hidden; }

  cairo_t* cr_;
  const FontLibrary& fonts_;
  std::vector<Level> levels_;
};

}  // namespace ui
