#include "text/PangoTextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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
                                        const std::string& text, int width) {
  std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout.get(), width);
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

// The rest of the paragraph that starts at byte `start`, and whether another follows it.
std::pair<std::string, bool> restOfParagraph(const std::string& text, int start) {
  const char* rest = text.data() + start;
  const int length = static_cast<int>(text.size()) - start;
  int delimiter = 0, next = 0;
  pango_find_paragraph_boundary(rest, length, &delimiter, &next);
  return {std::string(rest, static_cast<std::size_t>(delimiter)), delimiter < length};
}

int lineWidth(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &logical);
  return logical.width;
}

// The last kept line when text follows it: as much of `rest` (the rest of its paragraph) as
// fits in `width` with an ellipsis after it, cut between characters, and without the spaces
// that would stand before the ellipsis.
std::shared_ptr<PangoLayout> cutLine(PangoContext* context, const PangoFontDescription* font,
                                     const std::string& rest, bool paragraphEnds, int width) {
  // Where a cut at `bytes` really ends: before the spaces that precede it.
  auto trimmed = [&](std::size_t bytes) {
    while (bytes > 0) {
      const char* last = g_utf8_find_prev_char(rest.data(), rest.data() + bytes);
      if (!last || !g_unichar_isspace(g_utf8_get_char(last))) break;
      bytes = static_cast<std::size_t>(last - rest.data());
    }
    return bytes;
  };
  auto withEllipsis = [&](std::size_t bytes) {
    return makeLayout(context, font, rest.substr(0, trimmed(bytes)) + "\u2026", -1);
  };
  // The paragraph may end on this line; otherwise it is too long for it, by its wrapping.
  if (paragraphEnds || width < 0) {
    std::shared_ptr<PangoLayout> whole = withEllipsis(rest.size());
    if (width < 0 || lineWidth(whole.get()) <= width) return whole;
  }

  // Places between characters (grapheme clusters) as byte offsets, 0 first, with the width
  // of the text before each as shaped in the whole line (for right-to-left text too).
  std::shared_ptr<PangoLayout> plain = makeLayout(context, font, rest, -1);
  PangoLayoutLine* line = pango_layout_get_line_readonly(plain.get(), 0);
  auto prefixWidth = [&](std::size_t bytes) {
    int* ranges = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(line, 0, static_cast<int>(bytes), &ranges, &count);
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += ranges[2 * i + 1] - ranges[2 * i];
    g_free(ranges);
    return sum;
  };
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(plain.get(), &count);
  std::vector<std::size_t> cuts{0};
  const char* p = rest.data();
  for (int i = 0; i + 1 < count; ++i, p = g_utf8_next_char(p))
    if (i > 0 && attributes[i].is_cursor_position)
      cuts.push_back(static_cast<std::size_t>(p - rest.data()));

  // The longest cut whose text and ellipsis fit: found on the widths of the whole line, then
  // settled on the shaped result, so the same cut is found again in any width it fits.
  const int ellipsis = lineWidth(makeLayout(context, font, "\u2026", -1).get());
  std::size_t low = 0, high = cuts.size() - 1;
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    if (prefixWidth(trimmed(cuts[mid])) + ellipsis <= width)
      low = mid;
    else
      high = mid - 1;
  }
  std::shared_ptr<PangoLayout> cut = withEllipsis(cuts[low]);
  while (low > 0 && lineWidth(cut.get()) > width) cut = withEllipsis(cuts[--low]);
  while (low + 1 < cuts.size()) {
    std::shared_ptr<PangoLayout> longer = withEllipsis(cuts[low + 1]);
    if (lineWidth(longer.get()) > width) break;
    cut = std::move(longer);
    ++low;
  }
  return cut;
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

  std::shared_ptr<PangoLayout> layout = makeLayout(context, description.get(), text, width);
  std::vector<PangoLayoutLine*> lines = linesOf(layout.get());
  std::vector<std::shared_ptr<PangoLayout>> owners(lines.size(), layout);

  const int limit = request.lineLimit.value_or(0);
  if (limit >= 1 && static_cast<int>(lines.size()) > limit) {
    const auto [rest, paragraphEnds] =
        restOfParagraph(text, lines[static_cast<std::size_t>(limit - 1)]->start_index);
    std::shared_ptr<PangoLayout> tail =
        cutLine(context, description.get(), rest, paragraphEnds, width);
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
