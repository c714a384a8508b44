/*
 * Checks how stacks divide a proposal among their children, align them and size themselves, with
 * spacers as a case of their own. Each table row names a view and a proposal, and lists frames by
 * path of child indexes: an empty path is the stack itself, {0, 1} the second child of its first
 * child. Paths that are not listed go unchecked. All frames are in the tree's coordinates, so a
 * nested child's position includes that of its parents.
 */
#include <gtest/gtest.h>

#include "LayoutFixtures.h"

using namespace layoutfixtures;
using ui::HStack;
using ui::ProposedSize;
using ui::VStack;
using ui::ZStack;
using HA = ui::HorizontalAlignment;
using VA = ui::VerticalAlignment;

namespace {

TEST(StackLayout, slotsAndSpacing) {
  // With the default spacing the first row is 10 + 8 + 15 = 33 wide. Absent children still count
  // in the path, so "cd" is at index 3, yet they add no gap: 10 + 8 + 10 = 28. The builder's two
  // texts get the stack's spacing of 2 as if they were direct children, giving 5 + 2 + 5 + 2 + 5 =
  // 19. For three rectangles, the two gaps come off first: (110 - 20) / 3 = 30 each.
  const Case cases[] = {
      {"no spacing given is 8 points",
       HStack({text("ab"), text("abc")}),
       {200, 100},
       {{{}, rect(0, 0, 33, 12)}, {{0}, rect(0, 0, 10, 12)}, {{1}, rect(18, 0, 15, 12)}}},
      {"the given spacing",
       VStack(HA::leading, 3, {text("ab"), text("abc")}),
       {200, 100},
       {{{}, rect(0, 0, 15, 27)}, {{0}, rect(0, 0, 10, 12)}, {{1}, rect(0, 15, 15, 12)}}},
      {"absent content takes no slot and no spacing",
       HStack({text("ab"), ui::EmptyView(), ui::OptionalContent(std::nullopt), text("cd")}),
       {200, 100},
       {{{}, rect(0, 0, 28, 12)}, {{3}, rect(18, 0, 10, 12)}}},
      {"view-builder content lends its views to the stack",
       HStack(VA::center, 2, {ui::TupleView({text("a"), text("b")}), text("c")}),
       {200, 100},
       {{{}, rect(0, 0, 19, 12)}, {{0, 1}, rect(7, 0, 5, 12)}, {{1}, rect(14, 0, 5, 12)}}},
      // The text is less flexible than the rectangle, so it is offered its share first and
      // the rectangle takes all that is left.
      {"least flexible first",
       HStack(VA::center, 0, {ui::Rectangle(), text("abcdef")}),
       {100, 20},
       {{{0}, rect(0, 0, 70, 20)}, {{1}, rect(70, 4, 30, 12)}}},
      {"each offered an even share of what is left",
       HStack(VA::top, 10, {ui::Rectangle(), ui::Rectangle(), ui::Rectangle()}),
       {110, 20},
       {{{0}, rect(0, 0, 30, 20)}, {{1}, rect(40, 0, 30, 20)}, {{2}, rect(80, 0, 30, 20)}}},
      {"children may overflow the proposal",
       HStack(VA::center, 0, {text("abcdefgh").fixedSize(), ui::Spacer(12)}),
       {40, 20},
       {{{}, rect(0, 0, 52, 12)}, {{0}, rect(0, 0, 40, 12)}, {{1}, rect(40, 6, 12, 0)}}},
      {"vertical stack aligns across its axis",
       VStack(HA::trailing, 0, {text("a"), text("abc")}),
       {200, 100},
       {{{0}, rect(10, 0, 5, 12)}, {{1}, rect(0, 12, 15, 12)}}},
      {"centred by default",
       VStack({box(20, 10), box(10, 10)}),
       {200, 100},
       {{{}, rect(0, 0, 20, 28)}, {{1}, rect(5, 18, 10, 10)}}},
      {"ZStack is the union of its children, aligned",
       ZStack({box(20, 10), box(10, 30)}),
       {200, 100},
       {{{}, rect(0, 0, 20, 30)}, {{0}, rect(0, 10, 20, 10)}, {{1}, rect(5, 0, 10, 30)}}},
      {"ZStack to the top leading corner",
       ZStack(ui::Alignment::topLeading, {box(20, 10), box(10, 30)}),
       {200, 100},
       {{{0}, rect(0, 0, 20, 10)}, {{1}, rect(0, 0, 10, 30)}}},
  };
  for (const Case& c : cases) expectFrames(c);
}

// Baselines: a text's first baseline, the top-most one of a stack, the bottom of a view
// without text.
TEST(StackLayout, firstTextBaselineAlignment) {
  // Children are shifted down until their baselines meet the lowest one. In the first row that is
  // the box's bottom at 30, so the texts start at 30 - 18 = 12 and 30 - 9 = 21, and the stack
  // grows to 12 + 24 = 36. In the second, the nested stack counts by its upper text, at 9, and
  // moves down 9 to meet 18.
  const Case cases[] = {
      {"texts of two sizes and a box",
       HStack(VA::firstTextBaseline, 0,
              {ui::Text("a").font(ui::Font::system(20)), text("b"), box(10, 30)}),
       {200, 100},
       // Baselines 18 and 9 points down; the box aligns by its bottom at 30.
       {{{}, rect(0, 0, 25, 36)},
        {{0}, rect(0, 12, 10, 24)},
        {{1}, rect(10, 21, 5, 12)},
        {{2}, rect(15, 0, 10, 30)}}},
      {"a stack aligns by its top-most baseline",
       HStack(VA::firstTextBaseline, 0,
              {VStack(HA::center, 0, {text("a"), text("b")}),
               ui::Text("c").font(ui::Font::system(20))}),
       {200, 100},
       {{{0}, rect(0, 9, 5, 24)}, {{1}, rect(5, 0, 10, 24)}}},
  };
  for (const Case& c : cases) expectFrames(c);
}

TEST(StackLayout, spacer) {
  // A spacer gets what is left after the others: 100 - 10 - 10 = 80 in the first row. With no
  // height proposed there is nothing to share out, so it falls back to its minimum of 8. Its
  // minimum is also held back before the others are offered room: 40 - 15 = 25 lets "abcdefgh"
  // have five characters a line, hence two lines. Two spacers split 100 - 10 = 90 into 45 each, as
  // both minimums are lower. In the last row the path {0, 0} leads through the optional node to
  // the spacer inside it.
  const Case cases[] = {
      {"fills the stack's axis, nothing across it",
       HStack(VA::center, 0, {text("ab"), ui::Spacer(), text("cd")}),
       {100, 40},
       {{{}, rect(0, 0, 100, 12)}, {{1}, rect(10, 6, 80, 0)}, {{2}, rect(90, 0, 10, 12)}}},
      {"in a vertical stack",
       VStack(HA::center, 0, {text("ab"), ui::Spacer()}),
       {100, 40},
       {{{}, rect(0, 0, 10, 40)}, {{1}, rect(5, 12, 0, 28)}}},
      {"its minimum is the default spacing when none is given",
       VStack(HA::center, 0, {text("ab"), ui::Spacer()}),
       ProposedSize{100, std::nullopt},
       {{{}, rect(0, 0, 10, 20)}, {{1}, rect(5, 12, 0, 8)}}},
      // Spacers take what the other views leave: the text is offered the whole row.
      {"a text beside a spacer wraps within the whole row",
       HStack(VA::top, 0, {text("ab cd ef gh"), ui::Spacer(0)}),
       {40, 100},
       {{{0}, rect(0, 0, 40, 24)}, {{1}, rect(40, 0, 0, 0)}}},
      {"spacers share what is left evenly, each at least its minimum",
       VStack(HA::center, 0, {ui::Spacer(), box(10, 10), ui::Spacer(4)}),
       {50, 100},
       {{{0}, rect(5, 0, 0, 45)}, {{1}, rect(0, 45, 10, 10)}, {{2}, rect(5, 55, 0, 45)}}},
      {"the others are offered the row less the spacers' minimum",
       HStack(VA::top, 0, {text("abcdefgh"), ui::Spacer(15)}),
       {40, 100},
       {{{0}, rect(0, 0, 25, 24)}, {{1}, rect(25, 0, 15, 0)}}},
      {"both axes outside a stack", ZStack({ui::Spacer()}), {50, 60}, {{{0}, rect(0, 0, 50, 60)}}},
      {"through custom content between it and the stack",
       HStack(VA::center, 0, {ui::ifThen(true, [] { return ui::Spacer(); }), box(10, 10)}),
       {100, 40},
       {{{0, 0}, rect(0, 5, 90, 0)}}},
  };
  for (const Case& c : cases) expectFrames(c);
}

}  // namespace
