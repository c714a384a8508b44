/*
 * Compares the printed view tree of the ring with literal strings, so a changed size, colour,
 * modifier or layer order fails. The line width, diameter and fraction are passed in by the test,
 * while the count and label in the centre come from the entry, so the two sources can be varied
 * apart from each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "ViewTree.h"

using ui::ColorScheme;
using viewtree::describe;

namespace {

// Overrides just the count and its label and leaves the sample's other fields alone, so a count
// such as 120 or -4 need not fit the sample's total.
VelchoresEntry doneCount(std::int64_t done, std::string doneLabel = "done") {
  VelchoresEntry entry = fixtures::sample();
  entry.done = done;
  entry.labels.doneLabel = std::move(doneLabel);
  return entry;
}

// Track, arc and centre, for the caller's ZStack; the fraction reaches the trim unclamped.
TEST(ProgressRing, layers) {
  // The centre's fonts scale with the diameter: 64 * 0.26 = 16.64 for the count and 64 * 0.14 =
  // 8.96 for the label. The count stays 3 in the second case although the fraction is 0, because
  // it is read from the entry. The rotation of minus a quarter turn makes the arc start at the
  // top.
  struct Case {
    ColorScheme scheme;
    double lineWidth, diameter, fraction;
    const char* expected;
  } cases[] = {
      {ColorScheme::light, 7, 64, 0.375,
       "Tuple{Circle.stroke(white@0.55, width=7).frame(width=64, height=64, alignment=center); "
       "Circle.trim(0, 0.375).stroke(rgb(0.1,0.73,0.61), width=7 cap=round)"
       ".frame(width=64, height=64, alignment=center)"
       ".rotationEffect(-1.5707963267948966 rad, center); "
       "VStack(center, 0){Tuple{"
       "Text(key:\"%lld\" 3 font=system(16.64, bold, rounded)).foregroundStyle(primary); "
       "Text(\"done\" font=system(8.96, regular, rounded)).foregroundStyle(secondary)}}}"},
      {ColorScheme::dark, 5.5, 68, 0,
       "Tuple{Circle.stroke(white@0.18, width=5.5).frame(width=68, height=68, alignment=center); "
       "Circle.trim(0, 0).stroke(rgb(0.1,0.73,0.61), width=5.5 cap=round)"
       ".frame(width=68, height=68, alignment=center)"
       ".rotationEffect(-1.5707963267948966 rad, center); "
       "VStack(center, 0){Tuple{"
       "Text(key:\"%lld\" 3 font=system(17.68, bold, rounded)).foregroundStyle(primary); "
       "Text(\"done\" font=system(9.52, regular, rounded)).foregroundStyle(secondary)}}}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(fixtures::entryView(fixtures::sample(), c.scheme)
                           .progressRing(c.lineWidth, c.diameter, c.fraction)),
              c.expected);
}

TEST(ProgressRing, fractionAboveOneIsNotClamped) {
  const ui::View ring = fixtures::entryView(fixtures::sample()).progressRing(7, 64, 1.5);
  // Index 1 is the arc, as the track is the first shape. Its frame and rotation wrap the shape
  // node and must be peeled off before trimTo can be read.
  const ui::View arc = viewtree::peel(*viewtree::nth<ui::ShapeNode>(ring, 1)).base;
  EXPECT_EQ(viewtree::as<ui::ShapeNode>(arc).trimTo, 1.5);
}

// Only the count goes through the string table, as "%lld" with the done count; the label is
// shown as it stands, whatever it looks like.
TEST(ProgressRing, centreShowsTheDoneCountAndTheLabel) {
  struct Case {
    VelchoresEntry entry;
    const char* count;
    const char* label;
  } cases[] = {
      {doneCount(3), "key:\"%lld\" 3", "\"done\""},
      {doneCount(0, ""), "key:\"%lld\" 0", "\"\""},
      {doneCount(120, "%@ %n 100%"), "key:\"%lld\" 120", "\"%@ %n 100%\""},
      {doneCount(-4, "widget.gallery_name"), "key:\"%lld\" -4", "\"widget.gallery_name\""},
  };
  for (const Case& c : cases) {
    // With a diameter of 100 the expected font sizes, 26 and 14, are the percentages themselves.
    const ui::View centre = fixtures::entryView(c.entry).ringCentreLabel(100);
    EXPECT_EQ(describe(centre),
              std::string("Tuple{Text(") + c.count +
                  " font=system(26, bold, rounded)).foregroundStyle(primary); Text(" + c.label +
                  " font=system(14, regular, rounded)).foregroundStyle(secondary)}");
  }
}

}  // namespace
