/*
 * Draws sheets of text samples and matches them against goldens, so that a change in wrapping,
 * truncation, alignment or glyph choice shows up as a changed image. The fixture measures each
 * sample, stacks the boxes downwards and draws the text into the measured frame. Measuring and
 * drawing get the same font, limit and alignment and use one set of fonts, so a disagreement
 * between the two shows as text that leaves its box.
 */
#include <gtest/gtest.h>

#include "DrawingFixtures.h"
#include "GoldenImage.h"
#include "text/PangoTextMeasurer.h"

namespace ui {
namespace {

using namespace ui::testing;

constexpr double kScale = 3;
const RGBA kInk{0.1, 0.1, 0.12, 1};
const RGBA kBox{0.86, 0.92, 1, 1};
const RGBA kBaseline{0.9, 0.1, 0.1, 0.8};

// Rows are filled by position, so the order of the fields matters. The width is what the text is
// offered, not what it ends up using, and an empty lineLimit means no limit.
struct Sample {
  std::string text;
  ResolvedFont font;
  double width;
  std::optional<int> lineLimit;
  TextAlignment alignment = TextAlignment::leading;
  RGBA color = kInk;
  std::optional<RGBA> strikethrough;
};

// Each sample in a tinted box of its measured size, with its first and last baselines in red:
// wrapping, cuts and baselines can be seen at once.
class text_goldens : public ::testing::Test {
 protected:
  RasterImage sheet(const std::vector<Sample>& samples, double width) const {
    DisplayList list;
    // The sheet's height isn't known until all samples are measured, so this background holds the
    // first place in the list. It is replaced below, and must stay at the front to lie under
    // everything else.
    list.commands.push_back(fillRect({{0, 0}, {width, 2000}}, {1, 1, 1, 1}));
    double y = 8;
    for (const Sample& s : samples) {
      const TextMeasurement m =
          measurer_.measure({s.text, s.font, s.width, s.lineLimit, s.alignment});
      const Rect frame{{8, y}, m.size};
      // Grey covers the whole offered width and the tinted box is painted over it, so any grey
      // left showing is width the text did not use.
      list.commands.push_back(fillRect({{8, y}, {s.width, m.size.height}}, {0.95, 0.95, 0.95, 1}));
      list.commands.push_back(fillRect(frame, kBox));
      // The rules start 4 points left of the box and end 4 points past the offered width, so they
      // can be seen beside the text.
      for (double baseline : {m.firstBaseline, m.lastBaseline})
        list.commands.push_back(fillRect({{4, y + baseline}, {s.width + 8, 0.34}}, kBaseline));
      list.commands.push_back(
          DrawText{s.text, s.font, frame, s.color, s.lineLimit, s.alignment, s.strikethrough});
      y += m.size.height + 8;
    }
    // y already includes the gap of 8 after the last sample, which becomes the bottom margin.
    list.size = {width, y};
    list.commands.front() = fillRect({{0, 0}, list.size}, {1, 1, 1, 1});
    return rasterize(list, kScale, measurer_.fonts());
  }
  PangoTextMeasurer measurer_;
};

const ResolvedFont kBody{Font::Design::default_, Font::Weight::regular, 17, 22};
const ResolvedFont kCaption{Font::Design::default_, Font::Weight::medium, 12, 16};
const ResolvedFont kTitle{Font::Design::default_, Font::Weight::bold, 22, 28};
const ResolvedFont kRounded{Font::Design::rounded, Font::Weight::semibold, 17, 22};

// A sheet width of 216 is the widest sample, 200, with a margin of 8 on both sides. The line
// breaks in the third text's successor are explicit, giving three lines against a limit of two,
// and the long single word has no space to break at within 150 points.
TEST_F(text_goldens, wrapping_line_limits_and_ellipsis) {
  const std::string tasks = "Wipe the kitchen counters, then sweep under the table and chairs";
  EXPECT_TRUE(
      matchesGolden("text_wrapping",
                    sheet({{tasks, kBody, 200, std::nullopt},
                           {tasks, kBody, 200, 2},
                           {tasks, kCaption, 140, 1},
                           {"Dust shelves\nMop the hall\nVacuum stairs", kCaption, 200, 2},
                           {"Supercalifragilisticexpialidocious", kTitle, 150, std::nullopt},
                           {"Ready when you are", kTitle, 200, std::nullopt, TextAlignment::center},
                           {"Tasks lined up for today, all of them", kCaption, 200, std::nullopt,
                            TextAlignment::trailing},
                           {"Take out the recycling",
                            kCaption,
                            200,
                            1,
                            TextAlignment::leading,
                            {0.24, 0.24, 0.26, 0.6},
                            RGBA{0.24, 0.24, 0.26, 0.54}},
                           {"Rounded 3 left · 5 done", kRounded, 200, std::nullopt}},
                          216)));
}

// Besides right-to-left and mixed-direction lines, these cover text without spaces between words,
// letters with stacked combining marks, and emoji made of several code points, such as the family
// and the flag, which must come out as one glyph.
TEST_F(text_goldens, scripts_emoji_and_right_to_left) {
  EXPECT_TRUE(matchesGolden(
      "text_scripts",
      sheet({{"مرحبا! لديك ثلاث مهام متبقية لهذا اليوم", kBody, 200, std::nullopt},
             {"נשארו לך שלוש משימות להיום, בהצלחה", kBody, 200, 2},
             {"Mixed עברית and English", kCaption, 200, std::nullopt},
             {"今日のタスク：洗濯と掃除。残り三件です。", kBody, 200, std::nullopt},
             {"Clean 🧽 the 🛁 tub 👨‍👩‍👧 🇳🇴 ✅", kBody, 200, std::nullopt},
             {"Ça̧ va? ñ ễ a\u0308\u0301 Å", kBody, 200, std::nullopt},
             {"مهمة طويلة جدا لا تتسع في سطر واحد أبدا", kCaption, 150, 1}},
            216)));
}

}  // namespace
}  // namespace ui
