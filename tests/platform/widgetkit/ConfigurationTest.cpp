/*
 * Checks how widgets are declared and then hosted, using the note types of FakeWidget.h. The
 * concepts are checked at compile time; the tests cover a configuration's modifiers, the list that
 * hostedWidgets makes from a bundle, and the mapping between families and their command line
 * names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FakeWidget.h"
#include "widgetkit/host/FamilyNames.h"
#include "widgetkit/host/HostedWidgets.h"

namespace {

using widgetkit::WidgetFamily;
using widgetkittest::NoteBundle;
using widgetkittest::NoteProvider;

static_assert(widgetkit::TimelineProvider<NoteProvider>);
static_assert(widgetkit::Widget<widgetkittest::NoteWidget<1>>);
static_assert(widgetkit::WidgetBundle<NoteBundle<1>>);
// Both types have a body(), so a concept that asked for nothing more would accept the widget and
// fail here.
static_assert(!widgetkit::WidgetBundle<widgetkittest::NoteWidget<1>>);

TEST(StaticConfiguration, ModifiersReturnChangedCopies) {
  const auto plain =
      widgetkit::StaticConfiguration("Plain", NoteProvider{}, widgetkittest::noteContent);
  // The modifiers are called on a const object, and the checks on plain below show that its own
  // values stayed as they were.
  const auto declared =
      plain.description(ui::Text("About")).supportedFamilies({WidgetFamily::systemLarge});
  EXPECT_EQ(plain.kind(), "Plain");
  EXPECT_FALSE(plain.galleryDescription().has_value());
  // Without supportedFamilies the four system sizes are offered and no accessory family.
  EXPECT_EQ(plain.offeredFamilies(),
            (std::vector<WidgetFamily>{WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                       WidgetFamily::systemLarge, WidgetFamily::systemExtraLarge}));
  EXPECT_EQ(declared.galleryDescription(), ui::Text("About"));
  EXPECT_EQ(declared.offeredFamilies(), std::vector<WidgetFamily>{WidgetFamily::systemLarge});
  // The content function is carried through the modifiers: noteContent returns the note's length,
  // which is 4 for "four".
  EXPECT_EQ(declared.content()({foundation::Date{}, "four"}), 4);
}

TEST(WidgetBundle, HostsTheListedWidgetsInOrder) {
  const auto widgets = widgetkit::host::hostedWidgets(NoteBundle<1>());
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(widgets.size(), 2u);
  EXPECT_EQ(widgets[0].kind, "NoteWidget1");
  EXPECT_EQ(widgets[1].kind, "NoteWidget7");
  EXPECT_EQ(widgets[0].galleryDisplayName, ui::Text("Notes"));
  EXPECT_EQ(widgets[0].families,
            (std::vector<WidgetFamily>{WidgetFamily::systemMedium, WidgetFamily::accessoryInline}));
}

TEST(FamilyNames, EveryFamilyHasOneCommandLineName) {
  const WidgetFamily families[] = {
      WidgetFamily::systemSmall,       WidgetFamily::systemMedium,
      WidgetFamily::systemLarge,       WidgetFamily::systemExtraLarge,
      WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular,
      WidgetFamily::accessoryInline,
  };
  for (WidgetFamily family : families) {
    // The round trip also proves the names distinct: if two families shared one, the lookup could
    // return just one of them and the other would fail.
    EXPECT_EQ(widgetkit::host::familyNamed(widgetkit::host::commandLineName(family)), family);
    EXPECT_GT(widgetkit::host::displaySize(family).width, 0);
  }
  EXPECT_EQ(widgetkit::host::commandLineName(WidgetFamily::systemSmall), "small");
  EXPECT_EQ(widgetkit::host::commandLineName(WidgetFamily::systemLarge), "large");
  // The lookup is case-sensitive and does not take the enumerator's spelling either.
  EXPECT_FALSE(widgetkit::host::familyNamed("Small").has_value());
  EXPECT_FALSE(widgetkit::host::familyNamed("systemSmall").has_value());
}

}  // namespace
