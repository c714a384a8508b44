/*
 * Checks which container the entry view's body builds for each widget family, with its spacing,
 * padding and frame. The layouts inside are not spelled out: the expected strings carry a marker
 * that is replaced by the description of the same view's own layout, so these tests stay valid
 * when a layout's content changes. A second test draws one view in several environments to show
 * that family and scheme are read at drawing time.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "ViewTree.h"

using ui::ColorScheme;
using viewtree::describe;
using widgetkit::WidgetFamily;

namespace {

// Medium and large share the first branch, the small container (every other family too) is
// the second; the scheme changes no choice.
TEST(EntryViewBody, containerPerFamily) {
  // Each container fills the widget and pins its content to the top leading corner.
  const std::string fill = ".frame(maxWidth=inf, maxHeight=inf, alignment=topLeading)";
  // The number after Conditional is the branch taken. Medium and large are both inside outer
  // branch 0 and differ in the inner one, so regrouping the branches changes the description even
  // if the drawn result looks the same.
  struct Case {
    WidgetFamily family;
    std::string expected;
  } cases[] = {
      {WidgetFamily::systemSmall,
       "Conditional[1](VStack(leading, 15){smallLayout}.padding(all, 12)" + fill + ")"},
      {WidgetFamily::systemMedium,
       "Conditional[0](Conditional[0](VStack(leading, 11){mediumLayout}.padding(horizontal, 14)"
       ".padding(vertical, 42)" +
           fill + "))"},
      {WidgetFamily::systemLarge,
       "Conditional[0](Conditional[1](VStack(leading, 14){largeLayout}.padding(all, 18)" + fill +
           "))"},
      {WidgetFamily::systemExtraLarge,
       "Conditional[1](VStack(leading, 15){smallLayout}.padding(all, 12)" + fill + ")"},
      {WidgetFamily::accessoryCircular,
       "Conditional[1](VStack(leading, 15){smallLayout}.padding(all, 12)" + fill + ")"},
      {WidgetFamily::accessoryInline,
       "Conditional[1](VStack(leading, 15){smallLayout}.padding(all, 12)" + fill + ")"},
  };
  for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    for (const Case& c : cases) {
      const VelchoresWidgetEntryView view =
          fixtures::entryView(fixtures::sample(), scheme, c.family);
      // The replacement below edits the string, so each scheme needs its own copy of the expected
      // text with the marker still in it.
      std::string expected = c.expected;
      // An expected string contains one of the three markers, and the other two are simply not
      // found. The layouts come from the view under test, so they already carry its scheme and
      // family.
      for (const auto& [marker, layout] :
           {std::pair{std::string("smallLayout"), view.smallLayout()},
            std::pair{std::string("mediumLayout"), view.mediumLayout()},
            std::pair{std::string("largeLayout"), view.largeLayout()}})
        if (auto at = expected.find(marker); at != std::string::npos)
          expected.replace(at, marker.size(), describe(layout));
      EXPECT_EQ(describe(view.body()), expected) << static_cast<int>(c.family);
    }
  }
}

// The family and the scheme come from where the view is drawn, not from its maker.
TEST(EntryViewBody, readsTheFamilyFromTheEnvironment) {
  // Without an environment the description stops at the type name; given one, it expands the body.
  const ui::View view{VelchoresWidgetEntryView(fixtures::sample())};
  EXPECT_EQ(describe(view), "VelchoresWidgetEntryView");
  const std::string medium =
      describe(view, fixtures::environment(ColorScheme::dark, WidgetFamily::systemMedium));
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(medium.rfind("Conditional[0](Conditional[0](VStack(leading, 11)", 0), 0u) << medium;
  EXPECT_NE(medium.find("rgb(0.96,0.55,0.62)@0.9"), std::string::npos) << "dark accent";
  // The helper's default family is small. The same view object was just drawn as medium in dark,
  // so a family kept from that drawing would show here.
  const std::string small = describe(view, fixtures::environment(ColorScheme::light));
  EXPECT_EQ(small.rfind("Conditional[1](VStack(leading, 15)", 0), 0u) << small;
}

}  // namespace
