/*
 * Checks the palette's colours by their description strings, the sharing of its colour objects
 * between threads, and the widget background's gradient. The background is tested in two ways:
 * shown in an environment that supplies the scheme, and with the scheme set by hand so that its
 * colour list can be read directly.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ViewTree.h"
#include "views/Palette.h"
#include "views/VelchoresWidgetBackground.h"

using viewtree::describe;

namespace {

TEST(Palette, colours) {
  struct Case {
    ui::Color color;
    const char* expected;
  } cases[] = {
      {palette::rose(), "rgb(0.86,0.35,0.42)"},
      {palette::teal(), "rgb(0.1,0.73,0.61)"},
      {palette::pink(), "rgb(0.96,0.55,0.62)"},
      {palette::sky(), "rgb(0.2,0.65,0.85)"},
      {palette::accent(ui::ColorScheme::dark), "rgb(0.96,0.55,0.62)"},
      {palette::accent(ui::ColorScheme::light), "rgb(0.86,0.35,0.42)"},
      {palette::opaqueColor(0.1, 0.2, 0.3), "rgb(0.1,0.2,0.3)"},
      // Translucency is applied at the point of use and multiplies the alpha.
      {palette::accent(ui::ColorScheme::dark).opacity(0.9), "rgb(0.96,0.55,0.62)@0.9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(c.color), c.expected);
    // The colour must be built from components; a named system colour would fail here.
    EXPECT_EQ(c.color.name(), ui::Color::Name::rgb) << c.expected;
  }
}

TEST(Palette, sharedColoursAreMadeOnceEvenWhenFirstReadTogether) {
  std::vector<const ui::Color*> seen(8);
  std::vector<std::thread> readers;
  // Each thread writes only its own slot, so the vector needs no lock. i is captured by value
  // because the loop goes on changing it.
  for (std::size_t i = 0; i < seen.size(); ++i)
    readers.emplace_back([&seen, i] { seen[i] = i % 2 ? &palette::teal() : &palette::rose(); });
  for (std::thread& reader : readers) reader.join();
  // Compares addresses, not values: all readers must have received the one shared object.
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], i % 2 ? &palette::teal() : &palette::rose());
  EXPECT_EQ(palette::teal(), palette::opaqueColor(0.10, 0.73, 0.61));
}

TEST(VelchoresWidgetBackground, gradientPerScheme) {
  struct Case {
    ui::ColorScheme scheme;
    const char* body;
  } cases[] = {
      {ui::ColorScheme::light,
       "LinearGradient([rgb(0.99,0.93,0.94), rgb(0.98,0.88,0.9), rgb(0.94,0.84,0.92)@0.45], "
       "topLeading -> bottomTrailing)"},
      {ui::ColorScheme::dark,
       "LinearGradient([rgb(0.13,0.11,0.15), rgb(0.09,0.08,0.11), rgb(0.16,0.1,0.14)@0.92], "
       "topLeading -> bottomTrailing)"},
  };
  for (const Case& c : cases) {
    // Made without arguments: the scheme comes from where it is shown.
    const ui::View background{VelchoresWidgetBackground()};
    EXPECT_EQ(describe(background, viewtree::environment(c.scheme)), c.body);
  }
}

TEST(VelchoresWidgetBackground, onlyTheLastStopIsTranslucent) {
  VelchoresWidgetBackground background;
  // The scheme has to be set before the colours are read, because no view tree is evaluated here
  // to supply it.
  background.colorScheme.update(viewtree::environment(ui::ColorScheme::dark));
  const std::vector<ui::Color> colors = background.backgroundColors();
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors[0].alpha(), 1);
  EXPECT_EQ(colors[1].alpha(), 1);
  EXPECT_DOUBLE_EQ(colors[2].alpha(), 0.92);
}

}  // namespace
