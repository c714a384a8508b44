#include "text/PangoTextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <pango/pangocairo.h>

#include "text/TextPrefix.h"

namespace ui {
namespace {

// Text from a snapshot may hold bytes that are no UTF-8; Pango would drop the whole text.
std::string validUtf8(std::string_view text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

// Each paragraph of `text` on one line: lines are broken by layOutText, not by Pango.
std::shared_ptr<PangoLayout> makeLayout(PangoContext* context, const PangoFontDescription* font,
                                        const std::string& text) {
  std::shared_ptr<PangoLayout> layout(pango_layout_new(context), g_object_unref);
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

// Contexts for the lines taken out of a paragraph: like the paragraph's in all but the
// writing direction, which is the paragraph's and not the one its first letter would give.
// (A leading direction mark would settle it too, but the faces have no glyph for one, and
// Pango resolves another font at every size to measure the missing glyph's box.)
class LineContexts {
 public:
  explicit LineContexts(PangoContext* paragraphs) : paragraphs_(paragraphs) {}

  PangoContext* get(bool rightToLeft) {
    GObjectPtr<PangoContext>& directed = directed_[rightToLeft ? 1 : 0];
    if (!directed) directed = copy(rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    return directed.get();
  }

 private:
  GObjectPtr<PangoContext> copy(PangoDirection direction) const {
    PangoContext* from = paragraphs_;
    GObjectPtr<PangoContext> to(pango_font_map_create_context(pango_context_get_font_map(from)));
    pango_cairo_context_set_font_options(to.get(), pango_cairo_context_get_font_options(from));
    pango_cairo_context_set_resolution(to.get(), pango_cairo_context_get_resolution(from));
    pango_context_set_round_glyph_positions(to.get(),
                                            pango_context_get_round_glyph_positions(from));
    pango_context_set_language(to.get(), pango_context_get_language(from));
    pango_context_set_matrix(to.get(), pango_context_get_matrix(from));
    pango_context_set_font_description(to.get(), pango_context_get_font_description(from));
    pango_context_set_base_gravity(to.get(), pango_context_get_base_gravity(from));
    pango_context_set_gravity_hint(to.get(), pango_context_get_gravity_hint(from));
    pango_context_set_base_dir(to.get(), direction);
    return to;
  }

  PangoContext* paragraphs_;
  GObjectPtr<PangoContext> directed_[2];
};

// `text` as one line that keeps the writing direction of the paragraph it was taken from.
std::shared_ptr<PangoLayout> makeLine(LineContexts& contexts, const PangoFontDescription* font,
                                      std::string_view text, bool rightToLeft) {
  std::shared_ptr<PangoLayout> line =
      makeLayout(contexts.get(rightToLeft), font, std::string(text));
  pango_layout_set_auto_dir(line.get(), FALSE);
  return line;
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

int lineWidth(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return logical.width;
}

int lineWidth(PangoLayout* layout) {
  return lineWidth(pango_layout_get_line_readonly(layout, 0));
}

// The last kept line when text follows it: as much of `rest` (the rest of its paragraph,
// from byte `start` of `text`) as fits in `width` with an ellipsis after it, cut between
// characters, and without the spaces that would stand before the ellipsis. `unwrapped` is the
// whole text shaped one paragraph a line: its widths guide the search, and only the result
// (and a neighbour) is shaped anew.
std::shared_ptr<PangoLayout> cutLine(PangoContext* context, LineContexts& lines,
                                     const PangoFontDescription* font, const std::string& text,
                                     int start, const std::string& rest, bool paragraphEnds,
                                     int width, PangoLayout* unwrapped, double pointSize,
                                     bool rightToLeft) {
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
    return makeLine(lines, font, rest.substr(0, trimmed(bytes)) + "\u2026", rightToLeft);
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
  const int ellipsis = lineWidth(makeLayout(context, font, "\u2026").get());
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

struct BrokenLine {
  std::shared_ptr<PangoLayout> owner;
  PangoLayoutLine* line = nullptr;
  int start = 0;  // byte of the text where the line begins
  bool rightToLeft = false;
};

// Breaks one paragraph (a line of `unwrapped`) into lines of at most `width`, as Pango
// would: greedily at the places its line-breaking rules allow, and between characters
// (grapheme clusters) only where a word alone is wider than the line; the spaces at a break
// end the line and take no room. Places are found on the paragraph's widths and each line is
// then shaped to settle them, so the same lines come again in any width that holds them.
// Stops after `room` lines (none: no limit); true when text of the paragraph is left over.
bool breakParagraph(LineContexts& lines, const PangoFontDescription* font, const std::string& text,
                    const std::shared_ptr<PangoLayout>& unwrapped, PangoLayoutLine* paragraph,
                    long firstCharacter, const PangoLogAttr* attributes, int attributeCount,
                    int width, int room, double pointSize, std::vector<BrokenLine>& out) {
  const int start = paragraph->start_index, end = start + paragraph->length;
  const bool rightToLeft = paragraph->resolved_dir == PANGO_DIRECTION_RTL;
  if (width < 0 || lineWidth(paragraph) <= width) {
    out.push_back({unwrapped, paragraph, start, rightToLeft});
    return false;
  }

  // Characters by their place in the paragraph: where each starts, and the width of the
  // paragraph's text before it as shaped on one line (in logical order, so right-to-left
  // runs count alike).
  std::vector<int> at;  // byte of each character, and the end
  for (const char* p = text.data() + start; p < text.data() + end; p = g_utf8_next_char(p))
    at.push_back(static_cast<int>(p - text.data()));
  at.push_back(end);
  const std::size_t characters = at.size() - 1;
  std::vector<int> advance(characters, 0);
  for (GSList* r = paragraph->runs; r; r = r->next) {
    auto* run = static_cast<PangoGlyphItem*>(r->data);
    std::vector<int> widths(static_cast<std::size_t>(run->item->num_chars));
    pango_glyph_item_get_logical_widths(run, text.data(), widths.data());
    const auto first = static_cast<std::size_t>(
        std::lower_bound(at.begin(), at.end(), run->item->offset) - at.begin());
    for (std::size_t i = 0; i < widths.size() && first + i < characters; ++i)
      advance[first + i] = widths[i];
  }
  std::vector<long> before(characters + 1, 0);
  for (std::size_t i = 0; i < characters; ++i) before[i + 1] = before[i] + advance[i];

  // The places a line may end at, as character indices: before a character where a break
  // is allowed, and between any two characters; the paragraph's end is both.
  std::vector<std::size_t> wordBreaks, characterBreaks;
  for (std::size_t i = 1; i < characters; ++i) {
    const long index = firstCharacter + static_cast<long>(i);
    if (index >= attributeCount) break;
    if (attributes[index].is_line_break) wordBreaks.push_back(i);
    if (attributes[index].is_cursor_position) characterBreaks.push_back(i);
  }
  wordBreaks.push_back(characters);
  characterBreaks.push_back(characters);

  auto isSpace = [&](std::size_t i) {
    return g_unichar_isspace(g_utf8_get_char(text.data() + at[i]));
  };
  auto trimmed = [&](std::size_t from, std::size_t to) {  // without the spaces that end it
    while (to > from && isSpace(to - 1)) --to;
    return to;
  };
  auto estimate = [&](std::size_t from, std::size_t to) {
    return before[trimmed(from, to)] - before[from];
  };
  auto shape = [&](std::size_t from, std::size_t to) {
    const std::size_t visible = trimmed(from, to);
    return makeLine(lines, font,
                    std::string_view(text).substr(static_cast<std::size_t>(at[from]),
                                                  static_cast<std::size_t>(at[visible] - at[from])),
                    rightToLeft);
  };
  const long clearly = static_cast<long>(pointSize / 8 * PANGO_SCALE);

  // The furthest place among `places` (ascending) after `from` at which the line fits, with
  // its shaped line; none when even the first does not fit.
  auto furthest = [&](const std::vector<std::size_t>& places, std::size_t from,
                      std::shared_ptr<PangoLayout>& shaped) -> std::optional<std::size_t> {
    const auto first = std::upper_bound(places.begin(), places.end(), from);
    if (first == places.end() || estimate(from, *first) > width + clearly) return std::nullopt;
    auto last = first;  // the last place whose estimate fits
    while (last + 1 != places.end() && estimate(from, *(last + 1)) <= width) ++last;
    for (auto it = last;; --it) {
      shaped = shape(from, *it);
      if (lineWidth(shaped.get()) <= width) {
        while (it + 1 != places.end() && estimate(from, *(it + 1)) <= width + clearly) {
          std::shared_ptr<PangoLayout> longer = shape(from, *(it + 1));
          if (lineWidth(longer.get()) > width) break;
          shaped = std::move(longer);
          ++it;
        }
        return *it;
      }
      if (it == first) return std::nullopt;
    }
  };

  const std::size_t kept = out.size();
  std::size_t from = 0;
  while (from < characters) {
    if (room >= 1 && out.size() - kept >= static_cast<std::size_t>(room)) return true;
    std::shared_ptr<PangoLayout> shaped;
    std::optional<std::size_t> to = furthest(wordBreaks, from, shaped);
    // A word wider than the line: as many characters as fit, one at least.
    if (!to) to = furthest(characterBreaks, from, shaped);
    if (!to) {
      to = *std::upper_bound(characterBreaks.begin(), characterBreaks.end(), from);
      shaped = shape(from, *to);
    }
    // Spaces after a break stay on the line they end, taking no room.
    while (*to < characters && isSpace(*to)) ++*to;
    out.push_back({shaped, pango_layout_get_line_readonly(shaped.get(), 0), at[from], rightToLeft});
    from = *to;
  }
  return false;
}

}  // namespace

LaidOutText layOutText(PangoContext* context, const TextMeasureRequest& request) {
  LaidOutText out;
  const ResolvedFont& font = request.font;
  const double lineHeight = std::isfinite(font.lineHeight) ? std::max(0.0, font.lineHeight) : 0.0;
  // Pango keeps a font's size in whole 1/1024 points; beyond this it would overflow.
  constexpr double largestPointSize = 1 << 20;
  if (!(font.pointSize > 0) || !(font.pointSize <= largestPointSize)) return out;

  // Safe on its own too: a text longer than anyone can see, or than Pango can count the width
  // of, is laid out in part (layout hands over no more than that already).
  const TextPrefix shown = laidOutPrefix(request.text, laidOutTextBytes(font.pointSize));
  const std::string text = validUtf8(shown.text);
  const FontDescriptionPtr description = fontDescription(font);
  // No line laid out here is wider than this (its text is cut to keep within Pango's units), and
  // a width is clamped to it before it is counted in them, so a huge one cannot wrap around.
  constexpr double widestLine = static_cast<double>(G_MAXINT / 2) / PANGO_SCALE;
  const bool bounded = request.width && std::isfinite(*request.width);
  const int width =
      bounded
          ? static_cast<int>(std::round(std::clamp(*request.width, 0.0, widestLine) * PANGO_SCALE))
          : -1;

  // Each paragraph is shaped once, on one line; those wider than the width are broken into
  // lines here, on its widths, and only the lines kept are shaped again.
  const int limit = request.lineLimit.value_or(0);
  const std::shared_ptr<PangoLayout> unwrapped = makeLayout(context, description.get(), text);
  LineContexts lineContexts(context);
  int attributeCount = 0;
  const PangoLogAttr* attributes =
      pango_layout_get_log_attrs_readonly(unwrapped.get(), &attributeCount);
  std::vector<BrokenLine> broken;
  bool more = false;   // text follows the last line kept
  int counted = 0;     // bytes of the text before `character`
  long character = 0;  // characters before the paragraph
  for (PangoLayoutLine* paragraph : linesOf(unwrapped.get())) {
    if (limit >= 1 && static_cast<int>(broken.size()) >= limit) {
      more = true;
      break;
    }
    character += g_utf8_strlen(text.data() + counted, paragraph->start_index - counted);
    counted = paragraph->start_index;
    const int room = limit >= 1 ? limit - static_cast<int>(broken.size()) : 0;
    if (breakParagraph(lineContexts, description.get(), text, unwrapped, paragraph, character,
                       attributes, attributeCount, width, room, font.pointSize, broken)) {
      more = true;
      break;
    }
  }

  if (limit >= 1 && more) {
    BrokenLine& last = broken.back();
    const auto [rest, paragraphEnds] = restOfParagraph(text, last.start);
    last.owner = cutLine(context, lineContexts, description.get(), text, last.start, rest,
                         paragraphEnds, width, unwrapped.get(), font.pointSize, last.rightToLeft);
    last.line = pango_layout_get_line_readonly(last.owner.get(), 0);
    out.measurement.truncated = true;
  }
  if (shown.cut) out.measurement.truncated = true;
  std::vector<PangoLayoutLine*> lines;
  std::vector<std::shared_ptr<PangoLayout>> owners;
  for (const BrokenLine& l : broken) {
    lines.push_back(l.line);
    owners.push_back(l.owner);
  }

  // One baseline for every line, from the primary face, so a line with an emoji or another
  // script does not move. The metrics read here are the face's own, the same in every
  // language; asked in the context's language (the one Pango's layout asks in for the text's
  // Latin runs) they are usually made already, where any other language has Pango resolve
  // the font again and shape a sample text with it.
  GObjectPtr<PangoFont> primary(pango_context_load_font(context, description.get()));
  double ascent = font.pointSize * 0.8, descent = font.pointSize * 0.2;
  if (primary) {
    PangoFontMetrics* metrics =
        pango_font_get_metrics(primary.get(), pango_context_get_language(context));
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
