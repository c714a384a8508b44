/*
 * Checks the estimate chip in three steps: the label is trimmed to a text or to nothing, the text
 * is joined with a clock symbol, and the pair is wrapped in a capsule coloured by scheme. An
 * absent, empty or blank label yields no text, which is how the view can tell that there is no
 * chip to show. Past the trimming the text is passed on as it is.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Fixtures.h"
#include "ViewTree.h"

using ui::ColorScheme;
using ui::Font;
using viewtree::describe;

namespace {

// Trimming covers Unicode spaces and line breaks as well as ASCII ones, but only at the ends:
// "about  25\tmin" keeps its double space and tab. Format markers and texts that look like
// localisation keys come back unchanged.
TEST(EstimateChip, textIsTheTrimmedLabelOrAbsent) {
  struct Case {
    std::optional<std::string> label;
    std::optional<std::string> expected;
  } cases[] = {
      {std::nullopt, std::nullopt}, {"", std::nullopt},
      {" \t\r\n ", std::nullopt},   {"\u00a0\u2028\u3000", std::nullopt},
      {"  ~25 min\n", "~25 min"},   {"\n about  25\tmin \u00a0", "about  25\tmin"},
      {"%@ %n 100%", "%@ %n 100%"}, {"widget.gallery_name", "widget.gallery_name"},
  };
  for (const Case& c : cases) {
    VelchoresEntry entry = fixtures::sample();
    entry.labels.estimateChip = c.label;
    // The fallback only labels the failure message, so that an absent label can be told from an
    // empty one.
    EXPECT_EQ(fixtures::entryView(entry).estimateChipText(), c.expected)
        << c.label.value_or("(absent)");
  }
}

// The built-in set leaves the chip unset, so a chip appears only when a stored label supplies its
// text.
TEST(EstimateChip, builtInLabelsHaveNoChipText) {
  EXPECT_EQ(fixtures::entryView(fixtures::sample()).estimateChipText(), std::nullopt);
}

// The text reaches the chip verbatim; only the capsule's fill and border and the text's
// accent follow the scheme.
TEST(EstimateChip, viewPerScheme) {
  // One font serves both the clock and the text, so the symbol scales with the label.
  const Font font = Font::system(10, Font::Weight::bold, Font::Design::rounded);
  struct Case {
    ColorScheme scheme;
    const char* expected;
  } cases[] = {
      {ColorScheme::light,
       "HStack(center, 4){Tuple{"
       "Image(\"clock\").font(system(10, bold, rounded)).foregroundStyle(rgb(0.1,0.73,0.61)); "
       "Text(\"%@ 25 min\" font=system(10, bold, rounded))"
       ".foregroundStyle(rgb(0.86,0.35,0.42))}}"
       ".padding(horizontal, 9).padding(vertical, 5)"
       ".background(center, Capsule(continuous).fill(white@0.5)"
       ".overlay(center, Capsule(continuous).strokeBorder(white@0.82, width=0.5)))"},
      {ColorScheme::dark,
       "HStack(center, 4){Tuple{"
       "Image(\"clock\").font(system(10, bold, rounded)).foregroundStyle(rgb(0.1,0.73,0.61)); "
       "Text(\"%@ 25 min\" font=system(10, bold, rounded))"
       ".foregroundStyle(rgb(0.96,0.55,0.62))}}"
       ".padding(horizontal, 9).padding(vertical, 5)"
       ".background(center, Capsule(continuous).fill(white@0.14)"
       ".overlay(center, Capsule(continuous).strokeBorder(white@0.22, width=0.5)))"},
  };
  // The "%@" in the text would be altered if the chip treated it as a format string. The clock's
  // colour is the same in both schemes, unlike the accent of the text.
  for (const Case& c : cases)
    EXPECT_EQ(
        describe(
            fixtures::entryView(fixtures::sample(), c.scheme).estimateChipView("%@ 25 min", font)),
        c.expected);
}

TEST(EstimateChip, contentIsTheClockThenTheText) {
  // The content comes without stack, padding or capsule; estimateChipView adds those around it.
  const ui::View content = fixtures::entryView(fixtures::sample())
                               .estimateChipContent("25 min", Font::system(11, Font::Weight::bold,
                                                                           Font::Design::rounded));
  // ASSERT ends the test when the content is not a tuple, so the last check, which reads it as
  // one, does not run on another kind of node.
  ASSERT_TRUE(viewtree::holds<ui::TupleNode>(content));
  EXPECT_EQ(viewtree::symbols(content), std::vector<std::string>{"clock"});
  EXPECT_EQ(viewtree::texts(content), std::vector<std::string>{"25 min"});
  // The size rules out a further element, such as a spacer, that neither the symbol list nor the
  // text list would show.
  EXPECT_EQ(viewtree::as<ui::TupleNode>(content).elements.size(), 2u);
}

}  // namespace
