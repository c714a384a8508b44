#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "text/PangoTextMeasurer.h"
#include "text/TextPrefix.h"

namespace ui {
namespace {

const ResolvedFont kBody{Font::Design::default_, Font::Weight::regular, 17, 22};
const ResolvedFont kCaption{Font::Design::default_, Font::Weight::medium, 12, 16};

const std::string kLong = "Wipe the kitchen counters, then sweep under the table and chairs";

class pango_text_measurer : public ::testing::Test {
 protected:
  TextMeasurement measure(std::string_view text, const ResolvedFont& font,
                          std::optional<double> width = std::nullopt,
                          std::optional<int> lineLimit = std::nullopt) const {
    return measurer_.measure({text, font, width, lineLimit});
  }
  PangoTextMeasurer measurer_;
};

TEST_F(pango_text_measurer, every_pinned_font_file_is_installed) {
  EXPECT_TRUE(measurer_.fonts().missingFiles().empty())
      << "missing " << measurer_.fonts().missingFiles().front() << ": run scripts/install-deps";
}

TEST_F(pango_text_measurer, wraps_at_the_width_with_lines_of_the_fonts_line_height) {
  for (double width : {80.0, 150.0, 260.0}) {
    SCOPED_TRACE(width);
    const TextMeasurement m = measure(kLong, kBody, width);
    EXPECT_LE(m.size.width, width);
    EXPECT_GT(m.size.width, width * 0.6);  // lines are filled, not broken early
    EXPECT_GE(m.lineCount, 2);
    EXPECT_FALSE(m.truncated);
    EXPECT_DOUBLE_EQ(m.size.height, 22.0 * m.lineCount);
    EXPECT_DOUBLE_EQ(m.lastBaseline - m.firstBaseline, 22.0 * (m.lineCount - 1));
  }
  EXPECT_GT(measure(kLong, kBody, 80).lineCount, measure(kLong, kBody, 260).lineCount);
  EXPECT_EQ(measure(kLong, kBody).lineCount, 1);
}

TEST_F(pango_text_measurer, honours_the_line_height_with_the_face_centred_in_it) {
  ResolvedFont tall = kBody;
  tall.lineHeight = 32;
  const TextMeasurement normal = measure(kLong, kBody, 150), spaced = measure(kLong, tall, 150);
  EXPECT_EQ(spaced.lineCount, normal.lineCount);
  EXPECT_DOUBLE_EQ(spaced.size.height, 32.0 * spaced.lineCount);
  EXPECT_DOUBLE_EQ(spaced.firstBaseline - normal.firstBaseline, 5);
  // Capitals and descenders both stay inside the line.
  EXPECT_GT(normal.firstBaseline, 0.73 * 17);
  EXPECT_LT(normal.firstBaseline, 22 - 0.2 * 17);
}

TEST_F(pango_text_measurer, keeps_at_most_the_line_limit_with_a_tail_ellipsis) {
  struct Case {
    std::string text;
    std::optional<double> width;
    int limit;
    int lines;
    bool truncated;
  };
  const std::vector<Case> cases{
      {kLong, 120, 2, 2, true},
      {kLong, 120, 1, 1, true},
      {kLong, 1000, 1, 1, false},
      {"Dust\nMop\nVacuum", std::nullopt, 2, 2, true},
      {"Dust\nMop", std::nullopt, 2, 2, false},
      {"Dust\nMop\nVacuum", std::nullopt, 0, 3, false},  // no limit below one line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " limit " + std::to_string(c.limit));
    const TextMeasurement m = measure(c.text, kCaption, c.width, c.limit);
    EXPECT_EQ(m.lineCount, c.lines);
    EXPECT_EQ(m.truncated, c.truncated);
    EXPECT_LE(m.size.width, c.width.value_or(1e9));
  }
  // The cut line ends in an ellipsis, so it is wider than the same paragraph break uncut.
  EXPECT_GT(measure("Dust\nMop\nVacuum", kCaption, std::nullopt, 2).size.width,
            measure("Dust\nMop", kCaption).size.width);
}

TEST_F(pango_text_measurer, the_measured_width_keeps_the_same_lines) {
  // Drawing lays text out again in its measured width: it must break where measuring did.
  const std::vector<std::string> texts{kLong,
                                       "مرحبا بالعالم، هذا نص طويل بعض الشيء للاختبار",
                                       "שלום עולם, זהו טקסט ארוך מעט לבדיקה",
                                       "今日のタスクはキッチンの掃除と洗濯です",
                                       "Clean 🧽 the 🛁 tub 🫧 today",
                                       "Supercalifragilisticexpialidocious",
                                       "a b  c d",
                                       "  Leading spaces"};
  for (const std::string& text : texts) {
    // Widths below a word's may pack characters differently in the widest one's width.
    for (double width : {60.0, 97.5, 143.0}) {
      for (std::optional<int> limit : {std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(text + " at " + std::to_string(width) + (limit ? " in 3 lines" : ""));
        const TextMeasurement first = measure(text, kCaption, width, limit);
        const TextMeasurement again = measure(text, kCaption, first.size.width, limit);
        EXPECT_EQ(again.lineCount, first.lineCount);
        EXPECT_EQ(again.truncated, first.truncated);
        EXPECT_DOUBLE_EQ(again.size.width, first.size.width);
      }
    }
  }
}

TEST_F(pango_text_measurer, a_word_wider_than_the_line_breaks_inside) {
  const TextMeasurement m = measure("Supercalifragilisticexpialidocious", kBody, 60);
  EXPECT_GT(m.lineCount, 2);
  EXPECT_LE(m.size.width, 60);
}

TEST_F(pango_text_measurer, faces_follow_design_and_weight) {
  ResolvedFont rounded = kBody, bold = kBody;
  rounded.design = Font::Design::rounded;
  bold.weight = Font::Weight::bold;
  const double regularWidth = measure("Household chores", kBody).size.width;
  EXPECT_NE(measure("Household chores", rounded).size.width, regularWidth);
  EXPECT_GT(measure("Household chores", bold).size.width, regularWidth);
}

TEST_F(pango_text_measurer, other_scripts_and_emoji_take_their_own_faces_at_the_text_size) {
  // One emoji or ideograph is about one em wide: a colour emoji drawn at its bitmap's own
  // size, or a missing face's box, would not be.
  for (const char* text : {"👋", "家", "🧹"}) {
    SCOPED_TRACE(text);
    const double width = measure(text, kBody).size.width;
    EXPECT_GT(width, 0.8 * 17);
    EXPECT_LT(width, 1.5 * 17);
  }
  // Combining marks take no width of their own.
  EXPECT_NEAR(measure("e\u0301", kBody).size.width, measure("e", kBody).size.width, 0.5);
}

TEST_F(pango_text_measurer, bytes_that_are_no_utf8_do_not_lose_the_text) {
  const double plain = measure("Laundry", kBody).size.width;
  EXPECT_GT(measure("Laundry\xff\xfe", kBody).size.width, plain);
  EXPECT_GT(measure(std::string_view("Laundry\0x", 9), kBody).size.width, plain);
}

// A megabyte is more than any text engine should shape and more than Pango can count the width
// of in one line: only a prefix is laid out, and the text is reported cut.
TEST_F(pango_text_measurer, a_huge_text_measures_as_its_prefix_and_is_truncated) {
  std::string huge;
  while (huge.size() < (1u << 20)) huge += "Scrub the grout behind the bath ";
  const std::string_view prefix = laidOutPrefix(huge, laidOutTextBytes(kBody.pointSize)).text;
  ASSERT_LT(prefix.size(), huge.size());
  struct Case {
    std::optional<double> width;
    std::optional<int> limit;
  };
  for (const Case& c : {Case{}, Case{200.0, 1}, Case{200.0, std::nullopt}, Case{1e12, 2}}) {
    SCOPED_TRACE(c.width.value_or(-1));
    const TextMeasurement m = measure(huge, kBody, c.width, c.limit);
    const TextMeasurement p = measure(prefix, kBody, c.width, c.limit);
    EXPECT_TRUE(m.truncated);
    EXPECT_TRUE(std::isfinite(m.size.width) && std::isfinite(m.size.height));
    EXPECT_GT(m.size.width, 0);
    EXPECT_GT(m.size.height, 0);
    EXPECT_LE(m.size.width, c.width.value_or(INFINITY));
    EXPECT_EQ(m.size, p.size);
    EXPECT_EQ(m.lineCount, p.lineCount);
  }
  // On one line the prefix is as wide as its characters: about half an em each.
  EXPECT_GT(measure(huge, kBody).size.width, 0.4 * 17 * static_cast<double>(prefix.size()));
}

TEST_F(pango_text_measurer, a_width_beyond_any_line_wraps_nothing) {
  const TextMeasurement unbounded = measure(kLong, kBody);
  for (double width : {1e7, 1e20, 1e300}) {
    SCOPED_TRACE(width);
    const TextMeasurement m = measure(kLong, kBody, width);
    EXPECT_EQ(m.lineCount, 1);
    EXPECT_EQ(m.size, unbounded.size);
  }
}

TEST_F(pango_text_measurer, a_font_too_large_to_hold_measures_nothing) {
  ResolvedFont huge = kBody;
  huge.pointSize = 1e12;
  EXPECT_EQ(measure("Dishes", huge, 100).size, Size{});
}

TEST_F(pango_text_measurer, empty_text_is_one_empty_line) {
  const TextMeasurement m = measure("", kBody, 100);
  EXPECT_EQ(m.lineCount, 1);
  EXPECT_EQ(m.size.width, 0);
  EXPECT_EQ(m.size.height, 22);
}

TEST_F(pango_text_measurer, a_font_without_a_positive_size_measures_nothing) {
  ResolvedFont broken = kBody;
  for (double size : {0.0, -3.0, std::nan("")}) {
    broken.pointSize = size;
    const TextMeasurement m = measure("Dishes", broken, 100);
    EXPECT_EQ(m.size, Size{});
    EXPECT_EQ(m.lineCount, 0);
  }
}

TEST_F(pango_text_measurer, gives_equal_results_for_equal_requests_and_libraries) {
  const PangoTextMeasurer other;
  const TextMeasureRequest request{kLong, kCaption, 110.0, 2};
  const TextMeasurement a = measurer_.measure(request), b = other.measure(request);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.lineCount, b.lineCount);
  EXPECT_EQ(a.firstBaseline, b.firstBaseline);
  EXPECT_EQ(measurer_.measure(request).size, a.size);
}

TEST(font_library, unreadable_files_are_listed_and_text_still_measures) {
  const FontLibrary fonts({"/nonexistent/Font.ttf", FontLibrary::standardFiles().front()});
  ASSERT_EQ(fonts.missingFiles().size(), 1u);
  EXPECT_EQ(fonts.missingFiles().front(), "/nonexistent/Font.ttf");
  const PangoTextMeasurer measurer(fonts);
  EXPECT_GT(measurer.measure({"Trash", kBody}).size.width, 0);
}

// Only the library's files are used: the system's other fonts never stand in, so pictures do
// not change with what else a machine has installed.
TEST(font_library, never_falls_back_to_the_systems_other_fonts) {
  const std::filesystem::path inter = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
  const PangoTextMeasurer interOnly{FontLibrary({inter})};
  const PangoTextMeasurer standard;
  const std::string arabic = "مرحبا بالعالم";  // Inter has no Arabic; DejaVu, installed, has
  EXPECT_NE(interOnly.measure({arabic, kBody}).size.width,
            standard.measure({arabic, kBody}).size.width);
  EXPECT_EQ(interOnly.measure({"Latin", kBody}).size.width,
            standard.measure({"Latin", kBody}).size.width);
}

}  // namespace
}  // namespace ui
