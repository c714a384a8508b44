/*
 * Draws display commands with Cairo and keeps a stack with one Level per open save, so that
 * restore undoes exactly what the matching save did. A level inherits being hidden from the one
 * around it, and fill, stroke and drawText do nothing while the top level is hidden. Coordinates
 * and style values are checked before they reach Cairo, because a context that has run into an
 * error stops drawing for good.
 */
#include "render/cairo/CairoCanvas.h"

#include <cairo.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "text/PangoTextLayout.h"

namespace ui {
namespace {

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Adds `path` to the context; false when a coordinate is not finite (nothing is added then).
bool setPath(cairo_t* cr, const Path& path) {
  // All points are checked before the first Cairo call, so a refused path leaves the context's
  // current path as it was.
  for (const Path::Element& e : path.elements()) {
    if (auto* m = std::get_if<Path::MoveTo>(&e); m && !finite(m->to)) return false;
    if (auto* l = std::get_if<Path::LineTo>(&e); l && !finite(l->to)) return false;
    if (auto* c = std::get_if<Path::CurveTo>(&e);
        c && !(finite(c->control1) && finite(c->control2) && finite(c->to)))
      return false;
  }
  cairo_new_path(cr);
  for (const Path::Element& e : path.elements()) {
    if (auto* m = std::get_if<Path::MoveTo>(&e)) cairo_move_to(cr, m->to.x, m->to.y);
    if (auto* l = std::get_if<Path::LineTo>(&e)) cairo_line_to(cr, l->to.x, l->to.y);
    if (auto* c = std::get_if<Path::CurveTo>(&e))
      cairo_curve_to(cr, c->control1.x, c->control1.y, c->control2.x, c->control2.y, c->to.x,
                     c->to.y);
    if (std::holds_alternative<Path::Close>(e)) cairo_close_path(cr);
  }
  return true;
}

double unit(double v) {
  // Clamping alone would let a NaN through. With the test, 1.5 gives 1, while NaN and both
  // infinities give 0.
  return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

void setColor(cairo_t* cr, const RGBA& c) {
  cairo_set_source_rgba(cr, unit(c.red), unit(c.green), unit(c.blue), unit(c.alpha));
}

// Sets `paint` as the source; false when it cannot be drawn.
bool setPaint(cairo_t* cr, const Paint& paint) {
  if (const auto* color = std::get_if<RGBA>(&paint)) {
    setColor(cr, *color);
    return true;
  }
  const auto& g = std::get<LinearGradientPaint>(paint);
  if (!finite(g.start) || !finite(g.end) || g.stops.empty()) return false;
  cairo_pattern_t* pattern = cairo_pattern_create_linear(g.start.x, g.start.y, g.end.x, g.end.y);
  for (const GradientStop& stop : g.stops) {
    const RGBA& c = stop.color;
    cairo_pattern_add_color_stop_rgba(pattern, unit(stop.location), unit(c.red), unit(c.green),
                                      unit(c.blue), unit(c.alpha));
  }
  // Beyond its ends a gradient keeps its end colours.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the pattern, so the one from its creation is dropped
  // here.
  cairo_pattern_destroy(pattern);
  return true;
}

cairo_line_cap_t cap(LineCap c) {
  switch (c) {
    case LineCap::round:
      return CAIRO_LINE_CAP_ROUND;
    case LineCap::square:
      return CAIRO_LINE_CAP_SQUARE;
    case LineCap::butt:
      break;
  }
  return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t join(LineJoin j) {
  switch (j) {
    case LineJoin::round:
      return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::bevel:
      return CAIRO_LINE_JOIN_BEVEL;
    case LineJoin::miter:
      break;
  }
  return CAIRO_LINE_JOIN_MITER;
}

// A dash pattern Cairo accepts: finite, none negative, not all zero; otherwise a solid line.
void setDash(cairo_t* cr, const StrokeStyle& style) {
  const auto& d = style.dash;
  // An empty pattern fails the any_of test and gives a solid line, as do {0, 0} and {4, -1}. Cairo
  // would answer the last two with an error that sticks to the context.
  const bool usable =
      std::all_of(d.begin(), d.end(), [](double v) { return std::isfinite(v) && v >= 0; }) &&
      std::any_of(d.begin(), d.end(), [](double v) { return v > 0; });
  if (!usable || !std::isfinite(style.dashPhase)) {
    cairo_set_dash(cr, nullptr, 0, 0);
    return;
  }
  cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), style.dashPhase);
}

// Whether a line uses a face with colour glyphs (bitmaps or layers), which Cairo paints in
// their own colours.
bool hasColourGlyphs(const LaidOutText& text) {
  for (const LaidOutLine& line : text.lines) {
    for (GSList* run = line.line->runs; run; run = run->next) {
      PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
      hb_face_t* face = font ? hb_font_get_face(pango_font_get_hb_font(font)) : nullptr;
      if (face && (hb_ot_color_has_png(face) || hb_ot_color_has_layers(face))) return true;
    }
  }
  return false;
}

bool invertible(const AffineTransform& t) {
  const double det = t.a * t.d - t.b * t.c;
  // The small bound also refuses matrices that are nearly flat: scaling both axes by 1e-7 gives a
  // determinant of 1e-14, which counts as not invertible.
  return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
         std::isfinite(t.tx) && std::isfinite(t.ty) && std::isfinite(det) && std::abs(det) > 1e-12;
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr, const FontLibrary& fonts) : cr_(cr), fonts_(fonts) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

CairoCanvas::~CairoCanvas() {
  while (!levels_.empty()) restore();  // an unbalanced list leaves the context as it found it
}

void CairoCanvas::save(const Save& state) {
  Level level;
  // hidden() still speaks of the enclosing level here, since this one is pushed at the end. The
  // negated comparison also catches an opacity that is NaN.
  level.hidden = hidden() || !invertible(state.transform) || !(state.opacity > 0);
  // Done for hidden levels too, because restore calls cairo_restore for each level it pops.
  cairo_save(cr_);
  if (!level.hidden) {
    const AffineTransform& t = state.transform;
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr_, &matrix);
    if (state.opacity < 1) {
      // The group starts before the clip is set, so the clip limits what is drawn into the group
      // and ends when the group is popped. The content is composed first and then faded once: of
      // two overlapping opaque shapes at opacity 0.5, the lower does not show through the upper.
      cairo_push_group(cr_);
      level.group = true;
      level.opacity = state.opacity;
    }
    if (state.clip) {
      // A clip that cannot be set hides the level instead of letting its content draw unclipped. A
      // group already pushed is still popped on restore.
      if (setPath(cr_, *state.clip))
        cairo_clip(cr_);
      else
        level.hidden = true;
    }
  }
  levels_.push_back(level);
}

void CairoCanvas::restore() {
  // A restore without an open save is ignored, so it cannot pop a state that the caller saved.
  if (levels_.empty()) return;
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.group) {
    // The group has to be popped before cairo_restore, since Cairo requires groups and saved
    // states to be properly nested.
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, level.opacity);
  }
  cairo_restore(cr_);
}

void CairoCanvas::fill(const FillPath& command) {
  if (hidden() || !setPath(cr_, command.path)) return;
  if (setPaint(cr_, command.paint)) cairo_fill(cr_);
  // Needed when the paint was refused, because then no cairo_fill has cleared the path.
  cairo_new_path(cr_);
}

void CairoCanvas::stroke(const StrokePath& command) {
  const StrokeStyle& s = command.style;
  if (hidden() || !(s.lineWidth > 0) || !std::isfinite(s.lineWidth)) return;
  if (!setPath(cr_, command.path)) return;
  cairo_set_line_width(cr_, s.lineWidth);
  cairo_set_line_cap(cr_, cap(s.lineCap));
  cairo_set_line_join(cr_, join(s.lineJoin));
  // Limits below 1 are raised to 1, and one that is not finite falls back to 10, Cairo's default.
  cairo_set_miter_limit(cr_, std::isfinite(s.miterLimit) ? std::max(1.0, s.miterLimit) : 10.0);
  setDash(cr_, s);
  setColor(cr_, command.color);
  cairo_stroke(cr_);
}

void CairoCanvas::drawText(const DrawText& command) {
  const Rect& frame = command.frame;
  if (hidden() || !finite(frame.origin) || !std::isfinite(frame.size.width)) return;
  const GObjectPtr<PangoContext> context = fonts_.fonts().makeContext();
  const LaidOutText text = layOutText(context.get(), {command.text, command.font, frame.size.width,
                                                      command.lineLimit, command.alignment});

  // Colour glyphs (emoji) ignore the source's alpha, so translucent text with such glyphs is
  // drawn opaque into a group that is painted translucent. The group covers the frame and a
  // margin for glyphs that reach out of their line, not the whole picture.
  const double alpha = unit(command.color.alpha);
  const bool group = alpha < 1 && hasColourGlyphs(text);
  if (group) {
    const double margin = command.font.pointSize;
    cairo_save(cr_);
    cairo_rectangle(cr_, frame.minX() - margin, frame.minY() - margin,
                    frame.size.width + 2 * margin, text.measurement.size.height + 2 * margin);
    cairo_clip(cr_);
    cairo_push_group(cr_);
  }
  setColor(cr_, {command.color.red, command.color.green, command.color.blue, group ? 1 : alpha});
  for (const LaidOutLine& line : text.lines) {
    // Pango puts the left end of the line's baseline at the current point, so the alignment offset
    // goes into x and the baseline into y.
    cairo_move_to(cr_, frame.minX() + lineOffset(line, frame.size.width, command.alignment),
                  frame.minY() + line.baseline);
    pango_cairo_show_layout_line(cr_, line.line);
  }
  if (group) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
  }

  // The line through the text has a colour of its own; Pango's offset is of the line's top.
  if (command.strikethrough && text.strikethroughThickness > 0) {
    setColor(cr_, *command.strikethrough);
    // The bars of all lines are gathered into one path and filled once, after any group has ended,
    // so the line's colour keeps its own alpha.
    for (const LaidOutLine& line : text.lines) {
      cairo_rectangle(cr_, frame.minX() + lineOffset(line, frame.size.width, command.alignment),
                      frame.minY() + line.baseline - text.strikethroughOffset, line.width,
                      text.strikethroughThickness);
    }
    cairo_fill(cr_);
  }
  // Placing the lines leaves a current point behind; clearing it ends the command with an empty
  // path.
  cairo_new_path(cr_);
}

}  // namespace ui
