/*
 * Resolves shape styles and tints to RGBA under the light and the dark scheme and compares the
 * results channel by channel with expected colours. A table drives the style test and each row is
 * resolved twice, once per scheme. The tint test calls resolveTint directly, with and without a
 * colour.
 */
#include "values/ColorResolution.h"

#include <gtest/gtest.h>

using ui::Color;
using ui::ColorScheme;
using ui::RGBA;
using ui::ShapeStyle;

namespace {

// Scales the three colour channels but passes alpha through, since that is already a fraction:
// rgb255(255, 149, 0, 0.5) gives red 1, green about 0.584, blue 0 and alpha 0.5.
constexpr RGBA rgb255(double r, double g, double b, double a = 1) {
  return {r / 255, g / 255, b / 255, a};
}

void expectNear(const RGBA& actual, const RGBA& expected, const std::string& name) {
  EXPECT_NEAR(actual.red, expected.red, 1e-12) << name;
  EXPECT_NEAR(actual.green, expected.green, 1e-12) << name;
  EXPECT_NEAR(actual.blue, expected.blue, 1e-12) << name;
  EXPECT_NEAR(actual.alpha, expected.alpha, 1e-12) << name;
}

// The platform's label colours for the hierarchical levels and the named colours, per scheme.
TEST(ColorResolution, stylesFollowTheScheme) {
  struct Case {
    const char* name;
    // Rows that give a Color convert to a ShapeStyle here, so both kinds go through the same
    // resolve call.
    ShapeStyle style;
    RGBA light, dark;
  } cases[] = {
      {"primary", ShapeStyle::primary, {0, 0, 0, 1}, {1, 1, 1, 1}},
      {"secondary", ShapeStyle::secondary, rgb255(60, 60, 67, 0.6), rgb255(235, 235, 245, 0.6)},
      {"tertiary", ShapeStyle::tertiary, rgb255(60, 60, 67, 0.3), rgb255(235, 235, 245, 0.3)},
      {"Color.primary", Color::primary, {0, 0, 0, 1}, {1, 1, 1, 1}},
      {"Color.secondary", Color::secondary, rgb255(60, 60, 67, 0.6), rgb255(235, 235, 245, 0.6)},
      {"Color.orange", Color::orange, rgb255(255, 149, 0), rgb255(255, 159, 10)},
      {"Color.white", Color::white, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {"an sRGB colour is fixed",
       Color::sRGB(0.86, 0.35, 0.42),
       {0.86, 0.35, 0.42, 1},
       {0.86, 0.35, 0.42, 1}},
      // Opacities multiply: the colour's, the style's and the level's own.
      {"a translucent style", ShapeStyle::secondary.opacity(0.5), rgb255(60, 60, 67, 0.3),
       rgb255(235, 235, 245, 0.3)},
      {"a translucent colour", Color::orange.opacity(0.5), rgb255(255, 149, 0, 0.5),
       rgb255(255, 159, 10, 0.5)},
      {"a translucent colour as a translucent style",
       ShapeStyle(Color::sRGB(0.1, 0.73, 0.61).opacity(0.5)).opacity(0.5),
       {0.1, 0.73, 0.61, 0.25},
       {0.1, 0.73, 0.61, 0.25}},
  };
  for (const Case& c : cases) {
    expectNear(ui::resolve(c.style, ColorScheme::light), c.light, std::string(c.name) + " light");
    expectNear(ui::resolve(c.style, ColorScheme::dark), c.dark, std::string(c.name) + " dark");
  }
}

TEST(ColorResolution, theDefaultTintIsTheSystemBlue) {
  expectNear(ui::resolveTint(std::nullopt, ColorScheme::light), rgb255(0, 122, 255), "light");
  expectNear(ui::resolveTint(std::nullopt, ColorScheme::dark), rgb255(10, 132, 255), "dark");
  // A given tint is resolved for the scheme too: orange comes out as its dark variant, the same
  // value as in the table above.
  expectNear(ui::resolveTint(Color::orange, ColorScheme::dark), rgb255(255, 159, 10), "given");
}

}  // namespace
