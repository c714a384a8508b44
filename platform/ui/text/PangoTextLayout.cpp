#include "text/PangoTextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {
namespace {

// Text from a snapshot may hold bytes that are no UTF-8; Pango would drop the whole text.
std::string validUtf8(std::string_view text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

std::shared_ptr<PangoLayout> makeLayout(PangoContext* context, const PangoFontDescription* font,
                                        const std::string& text, int width, bool ellipsize) {
  std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout.get(), width);
  if (ellipsize) pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  // A word broken for want of room breaks between letters, without a hyphen.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

std::vector<PangoLayoutLine*> linesOf(PangoLayout* layout) {
  std::vector<PangoLayoutLine*> lines;
  for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next)
    lines.push_back(static_cast<PangoLayoutLine*>(l->data));
  return lines;
}

// The text of the last kept line when lines follow it: the rest of its paragraph, with an
// ellipsis of its own when the paragraph ends there (Pango adds one only to an overlong line).
std::string lastLineText(const std::string& text, int start) {
  const char* rest = text.data() + start;
  const int restLength = static_cast<int>(text.size()) - start;
  int delimiter = 0, next = 0;
  pango_find_paragraph_boundary(rest, restLength, &delimiter, &next);
  std::string line(rest, static_cast<std::size_t>(delimiter));
  if (delimiter < restLength) line += "\u2026";
  return line;
}

}  // namespace

LaidOutText layOutText(PangoContext* context, const TextMeasureRequest& request) {
  LaidOutText out;
  const ResolvedFont& font = request.font;
  const double lineHeight = std::isfinite(font.lineHeight) ? std::max(0.0, font.lineHeight) : 0.0;
  if (!(font.pointSize > 0) || !std::isfinite(font.pointSize)) return out;

  const std::string text = validUtf8(request.text);
  const FontDescriptionPtr description = fontDescription(font);
  const bool bounded = request.width && std::isfinite(*request.width);
  const int width = bounded
                        ? static_cast<int>(std::clamp(std::llround(*request.width * PANGO_SCALE),
                                                      0LL, static_cast<long long>(G_MAXINT / 2)))
                        : -1;

  std::shared_ptr<PangoLayout> layout = makeLayout(context, description.get(), text, width, false);
  std::vector<PangoLayoutLine*> lines = linesOf(layout.get());
  std::vector<std::shared_ptr<PangoLayout>> owners(lines.size(), layout);

  const int limit = request.lineLimit.value_or(0);
  if (limit >= 1 && static_cast<int>(lines.size()) > limit) {
    const std::string last =
        lastLineText(text, lines[static_cast<std::size_t>(limit - 1)]->start_index);
    std::shared_ptr<PangoLayout> tail =
        makeLayout(context, description.get(), last, width, bounded);
    lines.resize(static_cast<std::size_t>(limit));
    owners.resize(static_cast<std::size_t>(limit));
    lines.back() = pango_layout_get_line_readonly(tail.get(), 0);
    owners.back() = tail;
    out.measurement.truncated = true;
  }

  // One baseline for every line, from the primary face, so a line with an emoji or another
  // script does not move.
  GObjectPtr<PangoFont> primary(pango_context_load_font(context, description.get()));
  double ascent = font.pointSize * 0.8, descent = font.pointSize * 0.2;
  if (primary) {
    PangoFontMetrics* metrics = pango_font_get_metrics(primary.get(), nullptr);
    ascent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
    descent = static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
    out.strikethroughOffset =
        static_cast<double>(pango_font_metrics_get_strikethrough_position(metrics)) / PANGO_SCALE;
    out.strikethroughThickness =
        static_cast<double>(pango_font_metrics_get_strikethrough_thickness(metrics)) / PANGO_SCALE;
    pango_font_metrics_unref(metrics);
  }
  const double baseline = (lineHeight - (ascent + descent)) / 2 + ascent;

  int widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PangoRectangle logical;
    pango_layout_line_get_extents(lines[i], nullptr, &logical);
    widest = std::max(widest, logical.width);
    out.lines.push_back({owners[i], lines[i], static_cast<double>(logical.width) / PANGO_SCALE,
                         lines[i]->resolved_dir == PANGO_DIRECTION_RTL,
                         baseline + lineHeight * static_cast<double>(i)});
  }

  TextMeasurement& m = out.measurement;
  m.lineCount = static_cast<int>(out.lines.size());
  m.size = {static_cast<double>(widest) / PANGO_SCALE,
            lineHeight * static_cast<double>(out.lines.size())};
  m.firstBaseline = baseline;
  m.lastBaseline = out.lines.empty() ? baseline : out.lines.back().baseline;
  return out;
}

double lineOffset(const LaidOutLine& line, double boxWidth, TextAlignment alignment) {
  const double free = boxWidth - line.width;
  switch (alignment) {
    case TextAlignment::center:
      return free / 2;
    case TextAlignment::trailing:
      return line.rightToLeft ? 0 : free;
    case TextAlignment::leading:
      break;
  }
  return line.rightToLeft ? free : 0;
}

}  // namespace ui
