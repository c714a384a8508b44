/*
 * Lays out small view trees against a proposed size and compares the resulting nodes with frames,
 * line counts, scales, fonts and baselines worked out by hand. Most tests go through the laidOut
 * fixture and read the leaf's content back with textOf. The tests that need a string table build a
 * LayoutContext themselves and call ui::layout directly. The expected numbers rest on a
 * fixed-width measurer: the fixture's text is 10 points in size, 5 points per character and 12
 * points per line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LayoutFixtures.h"
#include "text/TextPrefix.h"

using namespace layoutfixtures;
using ui::Font;
using ui::ProposedSize;

namespace {

// The result refers into the node, so the tree must outlive it; calls on a temporary tree read a
// field before the full expression ends. A node that holds something other than text makes
// std::get throw, which fails the test.
const ui::TextLayout& textOf(const ui::LayoutNode& node) {
  return std::get<ui::TextLayout>(node.content);
}

// At 5 points per character, 25 points hold five characters: "ab cd ef" (40 points) wraps to "ab
// cd" and "ef", and "ab cd ef gh ij" needs three lines. A height of 30 holds two lines of 12,
// since a third would need 36. With a minimum scale of 0.8 a character is 4 points wide, so six of
// them make the expected width of 24, and the line is 12 * 0.8 = 9.6 high.
TEST(TextLayout, wrapsTruncatesAndScalesDown) {
  struct TextCase {
    const char* name;
    ui::View view;
    ProposedSize proposal;
    // The size expected of the text node itself, not of a container around it.
    ui::Size size;
    int lines;
    bool truncated;
    double scale;
  } cases[] = {
      {"one line when nothing is proposed", text("ab cd ef"), {}, {40, 12}, 1, false, 1},
      {"wraps at the proposed width", text("ab cd ef"), {25, 100}, {25, 24}, 2, false, 1},
      {"a word wider than a line breaks", text("abcdefg"), {25, 100}, {25, 24}, 2, false, 1},
      {"keeps at most lineLimit lines, ellipsis on the last",
       text("ab cd ef").lineLimit(1),
       {25, 100},
       {25, 12},
       1,
       true,
       1},
      {"two of three lines", text("ab cd ef gh ij").lineLimit(2), {25, 100}, {25, 24}, 2, true, 1},
      {"no more lines than the height holds",
       text("ab cd ef gh ij"),
       {25, 30},
       {25, 24},
       2,
       true,
       1},
      {"a limit it fits in changes nothing",
       text("ab").lineLimit(1),
       {25, 100},
       {10, 12},
       1,
       false,
       1},
      // 8 characters of 5 points fit 25 points at 62 hundredths of the size.
      {"shrinks to fit before it truncates",
       text("ab cd ef").lineLimit(1).minimumScaleFactor(0.5),
       {25, 100},
       {24.8, 7.44},
       1,
       false,
       0.62},
      {"truncates at the minimum scale when it still does not fit",
       text("ab cd ef").lineLimit(1).minimumScaleFactor(0.8),
       {25, 100},
       {24, 9.6},
       1,
       true,
       0.8},
      {"does not shrink what fits",
       text("ab").lineLimit(1).minimumScaleFactor(0.5),
       {25, 100},
       {10, 12},
       1,
       false,
       1},
      {"limits set on a container reach its texts",
       ui::VStack({text("ab cd ef")}).lineLimit(1),
       {25, 100},
       {25, 12},
       1,
       true,
       1},
  };
  for (const TextCase& c : cases) {
    const ui::LayoutTree tree = laidOut(c.view, c.proposal);
    // Walks down first children to the text, so that the container case can share the checks
    // below. A branch that ends without a text makes at(0) throw instead of looping on.
    const ui::LayoutNode* node = &tree.root;
    while (!std::holds_alternative<ui::TextLayout>(node->content)) node = &node->children.at(0);
    EXPECT_NEAR(node->frame.size.width, c.size.width, 1e-9) << c.name;
    EXPECT_NEAR(node->frame.size.height, c.size.height, 1e-9) << c.name;
    EXPECT_EQ(textOf(*node).lineCount, c.lines) << c.name;
    EXPECT_EQ(textOf(*node).truncated, c.truncated) << c.name;
    EXPECT_NEAR(textOf(*node).scale, c.scale, 1e-9) << c.name;
  }
}

// Of a text longer than any widget shows, a prefix is measured, placed and drawn, and the text
// is reported truncated; otherwise it lays out exactly as that prefix would.
TEST(TextLayout, aHugeTextLaysOutAsItsPrefixAndIsTruncated) {
  // Each round adds 8 bytes in UTF-8, among them a two-byte letter followed by a two-byte
  // combining accent, so the cut falls in text where bytes, code points and visible characters
  // differ.
  std::string huge;
  while (huge.size() < (1u << 20)) huge += "ab \u00e9\u0301 ";
  // The 10 is the point size of the fixture's text; the byte limit depends on the font size, so
  // another size here could give a different prefix from the one layout uses.
  const std::string prefix(ui::laidOutPrefix(huge, ui::laidOutTextBytes(10)).text);
  // If the prefix were the whole text, the comparisons below would hold without any cut having
  // been made.
  ASSERT_LT(prefix.size(), huge.size());
  // Nothing proposed, both dimensions, and a width with no height to stop the lines.
  const ProposedSize proposals[] = {{}, {200, 100}, {200, std::nullopt}};
  for (const ProposedSize& proposal : proposals) {
    for (std::optional<int> limit : {std::optional<int>(), std::optional<int>(2)}) {
      SCOPED_TRACE(::testing::PrintToString(proposal.width) + (limit ? " in 2 lines" : ""));
      // Both branches are converted to ui::View so that the conditional expression has a single
      // type.
      const auto view = [&](const std::string& s) {
        return limit ? ui::View(text(s).lineLimit(*limit)) : ui::View(text(s));
      };
      const ui::LayoutTree cut = laidOut(view(huge), proposal);
      const ui::LayoutTree whole = laidOut(view(prefix), proposal);
      EXPECT_EQ(cut.root.frame, whole.root.frame);
      EXPECT_EQ(textOf(cut.root).string, prefix);
      EXPECT_EQ(textOf(cut.root).lineCount, textOf(whole.root).lineCount);
      // Only the cut text has to report truncation. The prefix laid out on its own may fit
      // completely, for instance when nothing is proposed, so its flag is not compared.
      EXPECT_TRUE(textOf(cut.root).truncated);
    }
  }
  // Scaled down, it keeps the same prefix: the unscaled font's is the shortest.
  const ui::LayoutTree scaled = laidOut(text(huge).lineLimit(1).minimumScaleFactor(0.5), {25, 100});
  // The budget has to come from the unscaled font: if it followed the scale, the string kept here
  // would differ from the prefix computed above for 10 points.
  EXPECT_EQ(textOf(scaled.root).string, prefix);
  // The text is far too long for one line of 25 points at any permitted scale, so the scale stops
  // at its minimum and the text is truncated as well.
  EXPECT_NEAR(textOf(scaled.root).scale, 0.5, 1e-9);
  EXPECT_TRUE(textOf(scaled.root).truncated);
}

TEST(TextLayout, textStylesAndWeights) {
  using W = Font::Weight;
  // The sizes are compared exactly, without a tolerance. Changing only the weight must leave size
  // and line height alone, as the bold caption shows with 12 and 16.
  struct StyleCase {
    Font font;
    double size, lineHeight;
    W weight;
  } cases[] = {
      {Font::largeTitle, 34, 41, W::regular},
      {Font::title, 28, 34, W::regular},
      {Font::title2, 22, 28, W::regular},
      {Font::title3, 20, 25, W::regular},
      {Font::headline, 17, 22, W::semibold},
      {Font::body, 17, 22, W::regular},
      {Font::callout, 16, 21, W::regular},
      {Font::subheadline, 15, 20, W::regular},
      {Font::footnote, 13, 18, W::regular},
      {Font::caption, 12, 16, W::regular},
      {Font::caption2, 11, 13, W::regular},
      {Font::caption.weight(W::bold), 12, 16, W::bold},
      {Font::headline.weight(W::regular), 17, 22, W::regular},
      {Font::system(20, W::medium, Font::Design::rounded), 20, 24, W::medium},
  };
  for (const StyleCase& c : cases) {
    // With nothing proposed the single letter stays on one line, so the height of the root frame
    // is the line height of the font.
    const ui::LayoutTree tree = laidOut(ui::Text("a").font(c.font), {});
    const ui::ResolvedFont& font = textOf(tree.root).font;
    EXPECT_EQ(font.pointSize, c.size);
    EXPECT_EQ(font.lineHeight, c.lineHeight);
    EXPECT_EQ(font.weight, c.weight);
    EXPECT_EQ(tree.root.frame.size.height, c.lineHeight);
  }
  // No font anywhere is the body style; a view's font reaches the texts inside it, and a
  // text's own font wins over it.
  EXPECT_EQ(textOf(laidOut(ui::Text("a"), {}).root).font.pointSize, 17);
  // The first text inherits title from the stack, 28 points; the second keeps its own caption, 12
  // points.
  const ui::LayoutTree styled =
      laidOut(ui::VStack({ui::Text("a"), ui::Text("b").font(Font::caption)}).font(Font::title), {});
  EXPECT_EQ(textOf(at(styled, {0})).font.pointSize, 28);
  EXPECT_EQ(textOf(at(styled, {1})).font.pointSize, 12);
}

// For the 10-point font in a 12-point line the box starts at (12 - 10) / 2 = 1 and the baseline
// lies 8 further down, at 9. The body font, 17 in 22, gives 2.5 + 13.6 = 16.1.
TEST(TextLayout, reportsItsFirstBaseline) {
  // The fixed-width measurer centres a glyph box of the point size in the line and puts the
  // baseline 0.8 sizes into it.
  EXPECT_EQ(textOf(laidOut(text("a"), {}).root).firstBaseline, 9);
  EXPECT_DOUBLE_EQ(textOf(laidOut(ui::Text("a"), {}).root).firstBaseline, 2.5 + 13.6);
}

TEST(TextLayout, localisedTextsAreShownAsResolved) {
  const ui::FixedWidthTextMeasurer measurer;
  // The interpolated number becomes a specifier in the key, which reads "%lld left", and the 3 is
  // kept as its argument. The table below is matched against that key.
  const ui::View counted = ui::Text(ui::LocalizedStringKey::interpolating("", 3, " left"));
  // Without a table the key shows with its number filled in; other specifiers stay as text.
  EXPECT_EQ(textOf(laidOut(counted, {}).root).string, "3 left");
  // The doubled percent sign collapses to one, while %s and %n, which have no argument here, come
  // through unchanged.
  EXPECT_EQ(textOf(laidOut(ui::Text(ui::LocalizedStringKey("%s 100%% %n")), {}).root).string,
            "%s 100% %n");

  // The lookup returns the finished string, with the number already put in. Any other key is
  // returned as it is, so a lookup that misses is visible as the raw key.
  const ui::LayoutContext withTable{
      {}, measurer, [](const ui::LocalizedStringKey& key) {
        return key.key == "%lld left" ? std::to_string(key.arguments.at(0)) + " to go" : key.key;
      }};
  EXPECT_EQ(textOf(ui::layout(counted, ProposedSize{}, withTable).root).string, "3 to go");
  // A verbatim text is never looked up.
  EXPECT_EQ(textOf(ui::layout(ui::Text("%lld left"), ProposedSize{}, withTable).root).string,
            "%lld left");
}

// Each expected entry pairs a path of child indices with a frame; the empty path is the root. In
// the last case the stack is just 10 wide and the text starts at x 0, so the missing symbol costs
// neither width nor spacing.
TEST(LeafLayout, shapesGradientsAndProgressViews) {
  const Case cases[] = {
      {"a shape with nothing proposed is 10 by 10", ui::Circle(), {}, {{{}, rect(0, 0, 10, 10)}}},
      {"one dimension proposed",
       ui::Rectangle(),
       ProposedSize{std::nullopt, 30},
       {{{}, rect(0, 0, 10, 30)}}},
      {"a shape takes the size proposed", ui::Capsule(), {40, 20}, {{{}, rect(0, 0, 40, 20)}}},
      {"a gradient likewise",
       ui::LinearGradient({{ui::Color::white, ui::Color::black}}, ui::UnitPoint::top,
                          ui::UnitPoint::bottom),
       {},
       {{{}, rect(0, 0, 10, 10)}}},
      {"a progress view takes the width and a 4-point track",
       ui::ProgressView(0.5),
       {80, 50},
       {{{}, rect(0, 0, 80, 4)}}},
      {"an unknown symbol takes no space",
       ui::HStack({ui::Image::systemName("no.such.symbol"), text("ab")}),
       {100, 50},
       {{{}, rect(0, 0, 10, 12)}, {{1}, rect(0, 0, 10, 12)}}},
  };
  for (const Case& c : cases) expectFrames(c);
}

// A symbol is sized by the font in force and stands on the text's baseline in a label.
TEST(LeafLayout, symbolsInALabelStandOnTheTitlesBaseline) {
  // Looked up with the same size and weight as the label's font, to serve as the reference for the
  // icon's size and baseline.
  const auto symbol = ui::systemSymbol("calendar", 20, Font::Weight::bold);
  if (!symbol) GTEST_SKIP() << "no calendar symbol in the catalogue";
  const ui::View label = ui::Label(ui::Text("Today"), ui::Image::systemName("calendar"))
                             .font(Font::system(20, Font::Weight::bold));
  const ui::LayoutTree tree = laidOut(label, {200, 100});
  const ui::LayoutNode& icon = at(tree, {0});
  const ui::LayoutNode& title = at(tree, {1});
  EXPECT_EQ(icon.frame.size, symbol->size);
  // Both sides are a frame's top plus the baseline's distance from that top, so they agree when
  // the icon and the title share one baseline, even if their frames start at different heights.
  EXPECT_NEAR(icon.frame.minY() + symbol->baseline,
              title.frame.minY() + textOf(title).firstBaseline, 1e-9);
  // Strictly less: there must be a gap between icon and title.
  EXPECT_LT(icon.frame.maxX(), title.frame.minX());
  EXPECT_EQ(std::get<ui::ImageLayout>(icon.content).weight, Font::Weight::bold);
}

}  // namespace
