#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Fixtures.h"
#include "ViewTree.h"
#include "support/ScopedEnvironment.h"
#include "views/VelchoresWidgetRootView.h"

using viewtree::describe;

namespace {

// From 17.0 on the background goes to the host as the container background; before, the
// root lays it under the entry view itself, past the safe areas.
TEST(VelchoresWidgetRootView, branchPerSystemVersion) {
  const std::string fillTopLeading = "frame(maxWidth=inf, maxHeight=inf, alignment=topLeading)";
  const std::string containerBranch =
      "Conditional[0](AnyView(VelchoresWidgetEntryView." + fillTopLeading +
      ".containerBackground(widget, center, VelchoresWidgetBackground)))";
  const std::string stackBranch =
      "Conditional[1](ZStack(topLeading){VelchoresWidgetBackground"
      ".frame(maxWidth=inf, maxHeight=inf, alignment=center).ignoresSafeArea(all, all); "
      "VelchoresWidgetEntryView." +
      fillTopLeading + "})";
  struct Case {
    std::optional<std::string> version;
    const std::string& expected;
  } cases[] = {
      {"17.0", containerBranch},       {"18.2", containerBranch}, {"17", containerBranch},
      {std::nullopt, containerBranch}, {"16.7.8", stackBranch},   {"15.6", stackBranch},
  };
  for (const Case& c : cases) {
    testsupport::ScopedEnvironment os("PALLOWYN_OS_VERSION", c.version);
    EXPECT_EQ(describe(VelchoresWidgetRootView{fixtures::sample()}.body()), c.expected)
        << c.version.value_or("(unset)");
  }
}

// Both branches hold an entry view with a copy of the root's entry.
TEST(VelchoresWidgetRootView, entryViewGetsTheRootsEntry) {
  VelchoresEntry entry = fixtures::sample();
  entry.labels.today = "%@ Heute";
  for (const char* version : {"15.6", "17.0"}) {
    testsupport::ScopedEnvironment os("PALLOWYN_OS_VERSION", std::string(version));
    const ui::View root{VelchoresWidgetRootView{entry}};
    const std::vector<std::string> drawn = viewtree::texts(
        root, fixtures::environment(ui::ColorScheme::light, widgetkit::WidgetFamily::systemMedium));
    ASSERT_FALSE(drawn.empty()) << version;
    EXPECT_EQ(drawn.front(), "%@ Heute") << version;
  }
}

}  // namespace
