/*
 * Checks the building blocks of the completion screens by comparing their textual description with
 * an expected one. The heading and the badge are first pinned literally; the all-done and
 * not-started blocks are then expected to contain exactly what those helpers return, plus their
 * own parts. A change inside the heading or the badge therefore fails its own test, while the
 * composed tests check arrangement, arguments and label texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "ViewTree.h"

using ui::ColorScheme;
using ui::Font;
using viewtree::describe;

namespace {

// Both texts keep every line they need: no line limit, no scale factor, vertical fixed size.
TEST(CompletionBlocks, titleBlockIsALeadingStackFramedToTheFullWidth) {
  // The title holds a format marker and the subtitle is empty on purpose: the marker must be drawn
  // as plain text, and an empty subtitle still gets its own Text instead of being left out.
  const ui::View block = fixtures::entryView(fixtures::sample())
                             .titleBlock("%@ Vacation", Font::title3.weight(Font::Weight::bold),
                                         ui::Color::primary, "", Font::caption);
  EXPECT_EQ(describe(block),
            "VStack(leading, 6){"
            "Text(\"%@ Vacation\" font=title3.bold).foregroundStyle(Color.primary)"
            ".fixedSize(false, true); "
            "Text(\"\" font=caption).foregroundStyle(secondary).fixedSize(false, true)}"
            ".frame(maxWidth=inf, alignment=leading)");
}

TEST(CompletionBlocks, checkBadgeSizes) {
  struct Case {
    ColorScheme scheme;
    double size, strokeBase;
    const char* expected;
  } cases[] = {
      {ColorScheme::light, 52, 4,
       "Tuple{Circle.fill(rgb(0.1,0.73,0.61)).frame(width=52, height=52, alignment=center); "
       "Circle.stroke(white@0.35, width=1.4).frame(width=52, height=52, alignment=center); "
       "Image(\"checkmark\").font(system(17.68, bold, default)).foregroundStyle(white)}"},
      {ColorScheme::dark, 72, 6,
       "Tuple{Circle.fill(rgb(0.1,0.73,0.61)).frame(width=72, height=72, alignment=center); "
       "Circle.stroke(white@0.22, width=2.1).frame(width=72, height=72, alignment=center); "
       "Image(\"checkmark\").font(system(24.48, bold, default)).foregroundStyle(white)}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        describe(
            fixtures::entryView(fixtures::sample(), c.scheme).checkBadge(c.size, c.strokeBase)),
        c.expected);
}

TEST(CompletionBlocks, allDoneBlockIsTheHeadingThenTheBadgeInAZStack) {
  const VelchoresWidgetEntryView view = fixtures::entryView(fixtures::fresh(0, 5, 5));
  // The caller passes plain fonts and the block itself makes the title bold, as the expected
  // heading shows. The size and stroke base go on to the badge unchanged.
  const ui::View block = view.allDoneBlock(72, 6, Font::title, Font::subheadline);
  // The outer Tuple means that the block adds no stack of its own, so the layout that embeds it
  // decides how heading and badge are arranged.
  EXPECT_EQ(describe(block),
            "Tuple{" +
                describe(view.titleBlock("All done!", Font::title.weight(Font::Weight::bold),
                                         ui::Color::primary, "Your list for today is complete.",
                                         Font::subheadline)) +
                "; ZStack(center){" + describe(view.checkBadge(72, 6)) + "}}");
}

TEST(CompletionBlocks, notStartedBlockIsTheHeadingThenAVisibleSun) {
  // Just the second palette colour follows the scheme: the accent at 0.35 opacity. The orange at
  // 0.95 is the same in both.
  struct Case {
    ColorScheme scheme;
    const char* accent;
  } cases[] = {{ColorScheme::light, "rgb(0.86,0.35,0.42)@0.35"},
               {ColorScheme::dark, "rgb(0.96,0.55,0.62)@0.35"}};
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(fixtures::fresh(5, 5, 0), c.scheme);
    // The first argument is the point size of the symbol; the fonts serve the heading, with bold
    // again added to the title.
    EXPECT_EQ(describe(view.notStartedBlock(38, Font::title3, Font::caption)),
              "Tuple{" +
                  describe(view.titleBlock(
                      "Ready when you are", Font::title3.weight(Font::Weight::bold),
                      ui::Color::primary, "Tasks lined up for today.", Font::caption)) +
                  "; Image(\"sun.horizon.fill\").font(system(38, regular, default))"
                  ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, " +
                  c.accent + ")}");
  }
}

}  // namespace
