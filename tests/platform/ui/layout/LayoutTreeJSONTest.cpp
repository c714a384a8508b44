/*
 * Lays out small trees, turns them into JSON and checks the nodes, frames and modifiers found
 * there. The route is the same in nearly every test: a view goes through the fixture's fixed-width
 * layout, then through layoutTreeJSON, and the result is read by key and child index. Custom views
 * appear as nodes with their body as a child, which is why some paths go one level deeper than the
 * view suggests. Expected lengths follow from 5 points per character and 12 per line.
 */
#include "layout/LayoutTreeJSON.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "LayoutFixtures.h"

using namespace layoutfixtures;
using json = nlohmann::ordered_json;
using ui::ProposedSize;

namespace {

// One character is 5 by 12, so with 2 points of padding the body measures 9 by 16.
struct Badge {
  ui::View body() const { return text("x").padding(2); }
};

// Reads the colour scheme where it is drawn.
struct SchemeName {
  ui::Environment<ui::ColorSchemeKey> scheme;
  // std::tie gives a reference to the member, not a copy, so a value written through it is the one
  // body reads.
  auto environmentProperties() { return std::tie(scheme); }
  ui::View body() const { return text(*scheme == ui::ColorScheme::dark ? "dark" : "light"); }
};

json treeJSON(const ui::View& view, ProposedSize proposal, ui::EnvironmentValues env = {}) {
  return ui::layoutTreeJSON(laidOut(view, proposal, std::move(env)));
}

// Keys are listed in the order the output uses: ordered_json keeps its members in insertion order
// and compares them in that order too.
json frame(double x, double y, double width, double height) {
  return {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

TEST(LayoutTreeJSON, conditionalAndOptionalContentAreNodesOfTheirOwn) {
  const std::vector<std::int64_t> ids{7, 9};
  const ui::View view =
      ui::VStack(ui::HorizontalAlignment::leading, 0,
                 {ui::ifElse(
                      false, [] { return text("then"); }, [] { return text("else"); }),
                  ui::ifThen(false, [] { return text("absent"); }),
                  ui::ifThen(true, [] { return text("b"); }), ui::AnyView(text("c")),
                  ui::ForEach(
                      ids, [](std::int64_t id) { return id; },
                      [](std::int64_t id) { return text(std::to_string(id)); })});
  // Copied by value, because the document it is taken from is a temporary that ends with this
  // statement.
  const json root = treeJSON(view, {100, 100})["root"];
  const json& children = root["children"];
  // An assertion that stops the test, since indexing a constant array past its end below would be
  // undefined.
  ASSERT_EQ(children.size(), 5u);

  EXPECT_EQ(children[0]["type"], "Conditional");
  // Branches count from 0, so the false condition gives 1, the second closure.
  EXPECT_EQ(children[0]["branch"], 1);
  EXPECT_EQ(children[0]["children"][0]["text"], "else");
  EXPECT_EQ(children[0]["frame"], frame(0, 0, 20, 12));

  EXPECT_EQ(children[1]["type"], "Optional");
  EXPECT_EQ(children[1]["present"], false);
  EXPECT_TRUE(children[1]["children"].empty());

  EXPECT_EQ(children[2]["type"], "Optional");
  EXPECT_EQ(children[2]["present"], true);
  // Absent content takes no slot: "b" comes straight after "else".
  EXPECT_EQ(children[2]["children"][0]["frame"], frame(0, 12, 5, 12));

  EXPECT_EQ(children[3]["type"], "AnyView");
  EXPECT_EQ(children[3]["children"][0]["text"], "c");

  EXPECT_EQ(children[4]["type"], "ForEach");
  EXPECT_EQ(children[4]["ids"], json({7, 9}));
  EXPECT_EQ(children[4]["children"][1]["text"], "9");
  // Three lines of 12 come before it, "else", "b" and "c", so it starts at 36; its two rows make
  // it 24 high.
  EXPECT_EQ(children[4]["frame"], frame(0, 36, 5, 24));
}

TEST(LayoutTreeJSON, nodesCarryTypeFramesTextsAndModifiersInOrder) {
  const ui::View view =
      ui::HStack({ui::View(Badge{}), text("abcdef")
                                         .lineLimit(1)
                                         .padding(ui::EdgeSet::leading, 3)
                                         .foregroundStyle(ui::ShapeStyle::secondary.opacity(0.5))
                                         .frame({.maxWidth = ui::infinity})});
  // The width of 45 is chosen to cut the label: the badge takes 9 and the default spacing 8, which
  // leaves 28. Less 3 of leading padding, the text has 25 points, room for five of its six
  // characters.
  const json root = treeJSON(view, {45, 40})["root"];
  EXPECT_EQ(root["type"], "HStack");
  // Null records that no spacing was given, even though the layout used 8.
  EXPECT_EQ(root["spacing"], nullptr);
  EXPECT_EQ(root["frame"], frame(0, 0, 45, 16));

  const json& badge = root["children"][0];
  EXPECT_EQ(badge["type"], "Badge");
  EXPECT_EQ(badge["children"][0]["frame"], frame(0, 0, 9, 16));
  // Frames are in the tree's coordinates, not the parent's.
  EXPECT_EQ(badge["children"][0]["contentFrame"], frame(2, 2, 5, 12));

  const json& label = root["children"][1];
  EXPECT_EQ(label["type"], "Text");
  EXPECT_EQ(label["text"], "abcdef");
  EXPECT_EQ(label["truncated"], true);
  EXPECT_EQ(label["scaledDown"], false);
  EXPECT_EQ(label["font"],
            json({{"size", 10}, {"lineHeight", 12}, {"weight", "regular"}, {"design", "default"}}));
  // x is 9 + 8 = 17, and y is (16 - 12) / 2 = 2, centred against the taller badge.
  EXPECT_EQ(label["frame"], frame(17, 2, 28, 12));
  EXPECT_EQ(label["contentFrame"], frame(20, 2, 25, 12));
  std::vector<std::string> names;
  // A modifier is an object whose first key is its name. The names come out in the order the
  // modifiers were applied, innermost first.
  for (const json& m : label["modifiers"]) names.push_back(m.begin().key());
  EXPECT_EQ(names, (std::vector<std::string>{"lineLimit", "padding", "foregroundStyle", "frame"}));
  EXPECT_EQ(label["modifiers"][2]["foregroundStyle"], json({"secondary.opacity(0.5)"}));
  // Written as a string, since JSON has no number for infinity.
  EXPECT_EQ(label["modifiers"][3]["frame"]["maxWidth"], "infinity");
  EXPECT_EQ(label["modifiers"][1]["padding"]["bounds"], frame(17, 2, 28, 12));
}

TEST(LayoutTreeJSON, twoLayoutsOfOneTreeAreEqual) {
  const ui::View view = ui::VStack(
      ui::HorizontalAlignment::leading, 4,
      {ui::HStack({ui::Circle().trim(0, 0.5).stroke(ui::Color::orange, 3).frame({.width = 20}),
                   text("ab cd ef gh").lineLimit(2).minimumScaleFactor(0.7), ui::Spacer()}),
       ui::ProgressView(0.3).tint(ui::Color::secondary),
       ui::ZStack({ui::Capsule().fill(ui::ShapeStyle::tertiary), ui::View(SchemeName{})})
           .padding(5)
           .background(ui::Alignment::center, ui::Rectangle())});
  const json first = treeJSON(view, {120, 200});
  EXPECT_EQ(first, treeJSON(view, {120, 200}));
  // Guards the equality above: if the JSON left out the geometry, a different width would go
  // unnoticed.
  EXPECT_NE(first, treeJSON(view, {100, 200}));
}

TEST(LayoutTreeJSON, customViewsReadTheEnvironmentWhereTheyStand) {
  ui::EnvironmentValues dark;
  dark.colorScheme = ui::ColorScheme::dark;
  const ui::View view =
      ui::VStack({ui::View(SchemeName{}),
                  ui::View(SchemeName{}).environment<ui::ColorSchemeKey>(ui::ColorScheme::light)});
  const json root = treeJSON(view, {100, 100}, dark)["root"];
  // The first index picks the custom view, the second the text its body returned. Only the second
  // view has an override, so the first still sees the dark scheme passed in.
  EXPECT_EQ(root["children"][0]["children"][0]["text"], "dark");
  EXPECT_EQ(root["children"][1]["children"][0]["text"], "light");
}

TEST(LayoutTreeJSON, layoutInBoundsCentresTheChosenSize) {
  static const ui::FixedWidthTextMeasurer measurer;
  const ui::LayoutTree tree =
      ui::layout(box(20, 10), ui::Rect{{10, 20}, {100, 50}}, ui::LayoutContext{{}, measurer});
  const json j = ui::layoutTreeJSON(tree);
  EXPECT_EQ(j["bounds"], frame(10, 20, 100, 50));
  // The spare room is halved on both axes and added to the origin of the bounds: 10 + (100 - 20) /
  // 2 = 50 and 20 + (50 - 10) / 2 = 40.
  EXPECT_EQ(j["root"]["frame"], frame(50, 40, 20, 10));
}

}  // namespace
