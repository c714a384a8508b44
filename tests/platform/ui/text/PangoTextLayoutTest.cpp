#include <gtest/gtest.h>

#include <string>

#include "text/FontLibrary.h"
#include "text/PangoFonts.h"
#include "text/PangoTextLayout.h"

namespace ui {
namespace {

const ResolvedFont kBody{Font::Design::default_, Font::Weight::regular, 17, 22};

// The direction of the first letter, for texts of Hebrew and Latin letters.
PangoDirection firstLetterDirection(const char* text) {
  for (const char* p = text; *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (c >= 0x0590 && c <= 0x05FF) return PANGO_DIRECTION_RTL;
    if (g_unichar_isalpha(c)) return PANGO_DIRECTION_LTR;
  }
  return PANGO_DIRECTION_NEUTRAL;
}

struct DirectionCase {
  const char* name;
  std::string text;
  PangoDirection paragraph;
};

// Every line broken out of a paragraph keeps the paragraph's writing direction, also the lines
// that begin with a word of the other direction (which alone would turn them around).
TEST(pango_text_layout, broken_lines_keep_their_paragraphs_direction) {
  const DirectionCase cases[] = {
      {"right to left with English words", "שלום kitchen counters, hallway floor and the stairs",
       PANGO_DIRECTION_RTL},
      {"left to right with Hebrew words", "Kitchen שלום עולם משימות להיום בהצלחה רבה לכולם",
       PANGO_DIRECTION_LTR},
      {"cut at the line limit", "שלום kitchen counters, hallway floor and the stairs",
       PANGO_DIRECTION_RTL},
  };
  const FontLibrary fonts = FontLibrary::standard();
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GObjectPtr<PangoContext> context = fonts.fonts().makeContext();
    const bool limited = std::string(c.name) == "cut at the line limit";
    const LaidOutText laidOut =
        layOutText(context.get(),
                   {c.text, kBody, 90.0, limited ? std::optional<int>(2) : std::optional<int>()});
    ASSERT_GE(laidOut.lines.size(), 2u);
    bool turned = false;  // some line begins with a letter of the other direction
    for (const LaidOutLine& line : laidOut.lines) {
      EXPECT_EQ(line.line->resolved_dir, c.paragraph);
      EXPECT_EQ(line.rightToLeft, c.paragraph == PANGO_DIRECTION_RTL);
      const PangoDirection own = firstLetterDirection(pango_layout_get_text(line.line->layout));
      if (own != PANGO_DIRECTION_NEUTRAL && own != c.paragraph) turned = true;
    }
    EXPECT_TRUE(turned) << "no line begins with a letter of the other direction";
    EXPECT_EQ(laidOut.measurement.truncated, limited);
  }
}

}  // namespace
}  // namespace ui
