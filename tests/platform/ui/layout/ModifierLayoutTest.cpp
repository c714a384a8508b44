/*
 * Checks what frames, fixed sizes, padding, decorations and effects do to a view's size and place.
 * Most tests are tables: a row gives a view, a proposal and the rectangles expected, and a shared
 * loop lays it out and compares. Modifiers wrap outwards in the order written, so the proposal
 * passes from the last one in to the view and sizes come back out. The root's frame is thus the
 * outcome of all modifiers, and its contentFrame the view at the core.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixtures.h"

using namespace layoutfixtures;
using ui::Alignment;
using ui::EdgeSet;
using ui::infinity;
using ui::ProposedSize;

namespace {

// The view with all its modifiers, and the view itself inside them.
struct FramedCase {
  const char* name;
  ui::View view;
  ProposedSize proposal;
  ui::Rect frame;
  ui::Rect content;
};

// Both rectangles are in the tree's coordinates, so content less frame gives the inset or
// alignment shift. The row's name is added to a failure, as the loops share these two lines.
void expectFramed(const FramedCase& c) {
  const ui::LayoutTree tree = laidOut(c.view, c.proposal);
  EXPECT_EQ(tree.root.frame, c.frame) << c.name;
  EXPECT_EQ(tree.root.contentFrame, c.content) << c.name;
}

TEST(ModifierLayout, fixedFrames) {
  // In the first row "ab" is 10 by 12, so centring it in 50 by 20 puts it at (50 - 10) / 2 = 20
  // and (20 - 12) / 2 = 4. In the third, a width of 15 holds three characters, so six wrap to two
  // lines, 24 high. Bottom trailing uses the whole spare room instead of half: 40 and 8.
  const FramedCase cases[] = {
      {"is that size, the child centred",
       text("ab").frame({.width = 50, .height = 20}),
       {200, 100},
       rect(0, 0, 50, 20),
       rect(20, 4, 10, 12)},
      {"an unset dimension follows the child",
       text("ab").frame({.width = 50}),
       {200, 100},
       rect(0, 0, 50, 12),
       rect(20, 0, 10, 12)},
      {"proposes exactly its size",
       text("abcdef").frame({.width = 15}),
       {200, 100},
       rect(0, 0, 15, 24),
       rect(0, 0, 15, 24)},
      {"aligned as asked",
       text("ab").frame({.width = 50, .height = 20, .alignment = Alignment::bottomTrailing}),
       {200, 100},
       rect(0, 0, 50, 20),
       rect(40, 8, 10, 12)},
      {"a negative or undefined length is empty",
       ui::Rectangle().frame({.width = -5, .height = std::nan("")}),
       {200, 100},
       rect(0, 0, 0, 0),
       rect(0, 0, 0, 0)},
  };
  for (const FramedCase& c : cases) expectFramed(c);
}

TEST(ModifierLayout, flexibleFrames) {
  // A flexible frame clamps the proposal to its bounds: 100 with a maximum of 60 gives 60, and 20
  // with a minimum of 30 gives 30, wide enough for "abcdef" on one line. The child can still push
  // it wider, as the 40 point fixed text does against a maximum of 20. In the row with nothing
  // proposed, the outer fixedSize withholds the proposal, so there is nothing for infinity to
  // fill.
  const FramedCase cases[] = {
      {"maxWidth infinity fills the proposal",
       text("ab").frame({.maxWidth = infinity, .alignment = Alignment::leading}),
       {100, 40},
       rect(0, 0, 100, 12),
       rect(0, 0, 10, 12)},
      {"a maximum clamps the proposal",
       text("ab").frame({.maxWidth = 60}),
       {100, 40},
       rect(0, 0, 60, 12),
       rect(25, 0, 10, 12)},
      {"a maximum never shrinks below the child",
       text("abcdefgh").fixedSize().frame({.maxWidth = 20}),
       {100, 40},
       rect(0, 0, 40, 12),
       rect(0, 0, 40, 12)},
      {"nor does a smaller proposal",
       text("abcdefgh").fixedSize().frame({.maxWidth = infinity}),
       {20, 40},
       rect(0, 0, 40, 12),
       rect(0, 0, 40, 12)},
      {"a minimum grows past the child",
       text("ab").frame({.minWidth = 30}),
       {100, 40},
       rect(0, 0, 30, 12),
       rect(10, 0, 10, 12)},
      {"and is proposed at least the minimum",
       text("abcdef").frame({.minWidth = 30}),
       {20, 40},
       rect(0, 0, 30, 12),
       rect(0, 0, 30, 12)},
      {"with nothing proposed it is the child's size",
       text("ab").frame({.maxWidth = infinity, .maxHeight = infinity}).fixedSize(),
       {100, 40},
       rect(0, 0, 10, 12),
       rect(0, 0, 10, 12)},
      {"both axes",
       ui::Circle().frame({.maxWidth = 30, .maxHeight = infinity}),
       {100, 40},
       rect(0, 0, 30, 40),
       rect(0, 0, 30, 40)},
  };
  for (const FramedCase& c : cases) expectFramed(c);
}

TEST(ModifierLayout, fixedSizePaddingAndOrder) {
  // "abcdefgh" is 40 wide, so at 20 it needs two lines; a height of 12 cuts it to one unless the
  // vertical axis is fixed. Horizontal padding of 10 leaves 20 of the 40 proposed, with the same
  // wrap. The last two rows differ only in order: padding first makes an 18 wide view centred in
  // 40, with the text at 11 + 4 = 15, while the frame first gives 40 + 8 = 48, with the text at 4
  // + 15 = 19.
  const FramedCase cases[] = {
      {"fixedSize takes the ideal size",
       text("abcdefgh").fixedSize(),
       {20, 12},
       rect(0, 0, 40, 12),
       rect(0, 0, 40, 12)},
      {"fixed vertically only: wraps, keeps every line",
       text("abcdefgh").fixedSize(false, true),
       {20, 12},
       rect(0, 0, 20, 24),
       rect(0, 0, 20, 24)},
      {"not fixed: one line fits the height",
       text("abcdefgh"),
       {20, 12},
       rect(0, 0, 20, 12),
       rect(0, 0, 20, 12)},
      {"padding on every edge",
       text("ab").padding(4),
       {200, 100},
       rect(0, 0, 18, 20),
       rect(4, 4, 10, 12)},
      {"padding insets the proposal",
       text("abcdefgh").padding(EdgeSet::horizontal, 10),
       {40, 100},
       rect(0, 0, 40, 24),
       rect(10, 0, 20, 24)},
      {"padding that is not a number is none",
       text("ab").padding(std::nan("")),
       {200, 100},
       rect(0, 0, 10, 12),
       rect(0, 0, 10, 12)},
      {"nor is a frame's bound",
       text("ab").frame({.maxWidth = std::nan(""), .idealHeight = std::nan("")}).fixedSize(),
       {200, 100},
       rect(0, 0, 10, 12),
       rect(0, 0, 10, 12)},
      {"padding on one edge",
       text("ab").padding(EdgeSet::top, 6),
       {200, 100},
       rect(0, 0, 10, 18),
       rect(0, 6, 10, 12)},
      {"padding, then a frame",
       text("ab").padding(4).frame({.width = 40}),
       {200, 100},
       rect(0, 0, 40, 20),
       rect(15, 4, 10, 12)},
      {"a frame, then padding",
       text("ab").frame({.width = 40}).padding(4),
       {200, 100},
       rect(0, 0, 48, 20),
       rect(19, 4, 10, 12)},
  };
  for (const FramedCase& c : cases) expectFramed(c);
}

TEST(ModifierLayout, backgroundAndOverlayTakeTheDecoratedViewsSize) {
  struct DecorationCase {
    const char* name;
    ui::View view;
    ui::Rect frame;
    // Where the background or overlay itself lands, which may lie outside the view: 40 centred on
    // a width of 10 starts at -15.
    ui::Rect decoration;
  } cases[] = {
      {"a shape background fills the view",
       text("ab").padding(4).background(Alignment::center, ui::Rectangle()), rect(0, 0, 18, 20),
       rect(0, 0, 18, 20)},
      {"a larger background is centred and changes nothing",
       text("ab").background(Alignment::center, box(40, 40)), rect(0, 0, 10, 12),
       rect(-15, -14, 40, 40)},
      {"an overlay to the top leading corner",
       box(20, 10).overlay(Alignment::topLeading, box(4, 4)), rect(0, 0, 20, 10), rect(0, 0, 4, 4)},
      {"an overlay to the bottom trailing corner",
       box(20, 10).overlay(Alignment::bottomTrailing, box(4, 4)), rect(0, 0, 20, 10),
       rect(16, 6, 4, 4)},
  };
  for (const DecorationCase& c : cases) {
    const ui::LayoutTree tree = laidOut(c.view, {200, 100});
    EXPECT_EQ(tree.root.frame, c.frame) << c.name;
    // The last modifier is the outermost one, and every row ends with its background or overlay.
    // An earlier modifier, such as the padding in the first row, is not the one wanted here.
    const ui::LaidOutModifier& decorated = tree.root.modifiers.back();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(decorated.content.size(), 1u) << c.name;
    EXPECT_EQ(decorated.content.front().frame, c.decoration) << c.name;
    // The bounds are those of the decorated view, even where the decoration is larger.
    EXPECT_EQ(decorated.bounds, c.frame) << c.name;
  }
}

TEST(ModifierLayout, scaleAndRotationChangeNoFrame) {
  // The slots are those of the unscaled, unturned views: three widths of 10 make 30, and the 30
  // high box sets the height, so the 12 high texts stand at (30 - 12) / 2 = 9. Had the scale
  // counted, the first text would take 20 points and push the others along.
  const Case cases[] = {
      {"effects in a stack",
       ui::HStack(ui::VerticalAlignment::center, 0,
                  {text("ab").scaleEffect(2, 2), text("cd").rotationEffect(ui::Angle::degrees(90)),
                   box(10, 30).scaleEffect(0.5, 0.5, ui::UnitPoint::topLeading)}),
       {200, 100},
       {{{}, rect(0, 0, 30, 30)},
        {{0}, rect(0, 9, 10, 12)},
        {{1}, rect(10, 9, 10, 12)},
        {{2}, rect(20, 0, 10, 30)}}},
  };
  for (const Case& c : cases) expectFrames(c);
}

}  // namespace
