#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "SampleCard.h"
#include "layout/Layout.h"
#include "render/DisplayListBuilder.h"
#include "render/cairo/RasterImage.h"
#include "text/PangoTextMeasurer.h"

namespace ui {
namespace {

using namespace ui::testing;

RasterImage drawTree(const View& view, Size size, ColorScheme scheme = ColorScheme::light) {
  const PangoTextMeasurer measurer;
  EnvironmentValues environment;
  environment.colorScheme = scheme;
  const LayoutContext context{environment, measurer};
  DisplayList list = makeDisplayList(layout(view, Rect{{0, 0}, size}, context));
  list.size = size;
  return rasterize(list, 3, measurer.fonts());
}

// Real text in a laid-out tree: rows whose symbols stand on the first baseline of titles
// that wrap, a label, a count beside a caption, a ring, a chip.
TEST(tree_goldens, a_large_card) {
  EXPECT_TRUE(matchesGolden("tree_large_card", drawTree(sampleCard(), {338, 354})));
}

TEST(tree_goldens, a_narrow_card_in_the_dark) {
  EXPECT_TRUE(matchesGolden("tree_narrow_card_dark", drawTree(sampleCard(ColorScheme::dark),
                                                              {170, 354}, ColorScheme::dark)));
}

}  // namespace
}  // namespace ui
