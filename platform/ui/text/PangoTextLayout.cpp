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

// `width` -1 lays each paragraph out on one line. With a `lineLimit`, Pango stops wrapping a
// paragraph after that many lines (and marks the layout ellipsized), which spares the lines
// that would be dropped anyway.
std::shared_ptr<PangoLayout> makeLayout(PangoContext* context, const PangoFontDescription* font,
                                        const std::string& text, int width, int lineLimit = 0) {
  std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  if (width >= 0) {
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), width);
    // A word broken for want of room breaks between letters, without a hyphen.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    if (lineLimit >= 1) {
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
      pango_layout_set_height(layout.get(), -lineLimit);
    }
  }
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

// The last kept line when text follows it: as much of `rest` (the rest of its paragraph,
// from byte `start` of `text`) as fits in `width` with an ellipsis after it, cut between
// characters, and without the spaces that would stand before the ellipsis. `unwrapped` is the
// whole text shaped one paragraph a line: its widths guide the search, and only the result
// (and a neighbour) is shaped anew.
std::shared_ptr<PangoLayout> cutLine(PangoContext* context, const PangoFontDescription* font,
                                     const std::string& text, int start, const std::string& rest,
                                     bool paragraphEnds, int width, PangoLayout* unwrapped,
                                     double pointSize) {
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

  PangoLayoutLine* paragraph = nullptr;
  for (PangoLayoutLine* line : linesOf(unwrapped))
    if (line->start_index <= start) paragraph = line;
  // The width of the text before a cut as shaped in its paragraph (right to left too).
  auto prefixWidth = [&](std::size_t bytes) {
    int* ranges = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(paragraph, start, start + static_cast<int>(bytes), &ranges,
                                   &count);
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += ranges[2 * i + 1] - ranges[2 * i];
    g_free(ranges);
    return sum;
  };
  // Places between characters (grapheme clusters) as byte offsets into `rest`, 0 first.
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(unwrapped, &count);
  std::vector<std::size_t> cuts{0};
  const char* p = rest.data();
  const long first = g_utf8_pointer_to_offset(text.data(), text.data() + start);
  for (long i = first + 1; p < rest.data() + rest.size() && i < count; ++i) {
    p = g_utf8_next_char(p);
    if (p < rest.data() + rest.size() && attributes[i].is_cursor_position)
      cuts.push_back(static_cast<std::size_t>(p - rest.data()));
  }

  // The longest cut whose text and ellipsis fit: found on the widths of the paragraph, then
  // settled on the shaped result, so the same cut is found again in any width it fits. A
  // longer cut that the widths put clearly past the width is not shaped.
  const int ellipsis = lineWidth(makeLayout(context, font, "\u2026", -1).get());
  auto estimate = [&](std::size_t i) { return prefixWidth(trimmed(cuts[i])) + ellipsis; };
  std::size_t low = 0, high = cuts.size() - 1;
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    if (estimate(mid) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  std::shared_ptr<PangoLayout> cut = withEllipsis(cuts[low]);
  while (low > 0 && lineWidth(cut.get()) > width) cut = withEllipsis(cuts[--low]);
  const int clearly = static_cast<int>(pointSize / 8 * PANGO_SCALE);
  while (low + 1 < cuts.size() && estimate(low + 1) <= width + clearly) {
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

  // Most texts fit their width on one line per paragraph: shaping them once is enough, and
  // wrapping (which shapes again at every break) is left to those that do not.
  const int limit = request.lineLimit.value_or(0);
  const std::shared_ptr<PangoLayout> unwrapped = makeLayout(context, description.get(), text, -1);
  std::shared_ptr<PangoLayout> layout = unwrapped;
  std::vector<PangoLayoutLine*> lines = linesOf(layout.get());
  const bool wraps = bounded && std::any_of(lines.begin(), lines.end(), [&](PangoLayoutLine* l) {
                       PangoRectangle logical;
                       pango_layout_line_get_extents(l, nullptr, &logical);
                       return logical.width > width;
                     });
  if (wraps) {
    // Pango's own ellipsis costs more than the lines it spares unless many would be dropped.
    int widest = 0;
    for (PangoLayoutLine* l : lines) {
      PangoRectangle logical;
      pango_layout_line_get_extents(l, nullptr, &logical);
      widest = std::max(widest, logical.width);
    }
    const bool manyDropped =
        limit >= 1 && static_cast<double>(widest) > static_cast<double>(width) * (limit + 3);
    layout = makeLayout(context, description.get(), text, width, manyDropped ? limit : 0);
    lines = linesOf(layout.get());
  }
  std::vector<std::shared_ptr<PangoLayout>> owners(lines.size(), layout);

  const bool cut = limit >= 1 && (static_cast<int>(lines.size()) > limit ||
                                  (wraps && pango_layout_is_ellipsized(layout.get())));
  if (cut) {
    const int start = lines[static_cast<std::size_t>(limit - 1)]->start_index;
    const auto [rest, paragraphEnds] = restOfParagraph(text, start);
    std::shared_ptr<PangoLayout> tail =
        cutLine(context, description.get(), text, start, rest, paragraphEnds, width,
                unwrapped.get(), font.pointSize);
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
