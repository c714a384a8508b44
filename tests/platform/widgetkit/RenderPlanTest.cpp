/*
 * Checks how render options and the families a widget offers turn into a list of pictures, before
 * anything is drawn or written. planRender returns a variant that holds either a RenderPlan, with
 * one picture for each chosen family and scheme, or a PlanError with a message. The tests assert
 * which of the two it holds before they read it, because std::get throws on the other. An output
 * path names a file for a single picture and a folder when all is asked for.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "widgetkit/host/RenderPlan.h"

namespace {

using widgetkit::WidgetFamily;
using widgetkit::host::ImageFormat;
using widgetkit::host::PlanError;
using widgetkit::host::RenderOptions;
using widgetkit::host::RenderPlan;

// The order matters: when all families are asked for, the pictures follow it.
const std::vector<WidgetFamily> offered{WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                        WidgetFamily::systemLarge};

RenderOptions withOut(std::string out) {
  RenderOptions options;
  options.out = std::move(out);
  return options;
}

TEST(RenderPlan, RejectsOptionsThatDoNotFitWithAMessageNamingTheOption) {
  struct Case {
    RenderOptions options;
    const char* messageStart;
  };
  // Starts from options that make a valid plan, so an error can only come from the change applied
  // to them.
  auto changed = [](auto change) {
    RenderOptions options = withOut("widget.png");
    change(options);
    return options;
  };
  const Case cases[] = {
      {changed([](RenderOptions& o) { o.request = "preview"; }), "--request:"},
      {changed([](RenderOptions& o) { o.family = "extraLarge"; }), "--family:"},
      {changed([](RenderOptions& o) { o.family = "Small"; }), "--family:"},
      {changed([](RenderOptions& o) { o.scheme = "sepia"; }), "--scheme:"},
      {changed([](RenderOptions& o) { o.os = "seventeen"; }), "--os:"},
      {changed([](RenderOptions& o) { o.os = "17.0.0.1"; }), "--os:"},
      {changed([](RenderOptions& o) { o.os = "17."; }), "--os:"},
      {changed([](RenderOptions& o) { o.device = "iPhone"; }), "--device:"},
      {changed([](RenderOptions& o) { o.scale = 0; }), "--scale:"},
      {changed([](RenderOptions& o) { o.scale = -2; }), "--scale:"},
      {changed([](RenderOptions& o) { o.scale = 10.5; }), "--scale:"},
      {changed([](RenderOptions& o) { o.scale = std::numeric_limits<double>::quiet_NaN(); }),
       "--scale:"},
      {changed([](RenderOptions& o) { o.out = ""; }), "nothing to write"},
      {changed([](RenderOptions& o) { o.out = "widget.jpg"; }), "--out:"},
      {changed([](RenderOptions& o) { o.out = "pictures"; }), "--out:"},
      {changed([](RenderOptions& o) { o.family = "all"; }), "--out:"},
      {changed([](RenderOptions& o) { o.scheme = "all"; }), "--out:"},
      {changed([](RenderOptions& o) { o.tree = "./widget.png"; }), "--tree:"},
      {changed([](RenderOptions& o) {
         // Two schemes need folders. The --out value is accepted as one, but tree.json is not, so
         // the message names --tree.
         o.scheme = "all";
         o.out = "out";
         o.tree = "tree.json";
       }),
       "--tree:"},
  };
  for (const Case& c : cases) {
    const auto plan = widgetkit::host::planRender(c.options, offered);
    ASSERT_TRUE(std::holds_alternative<PlanError>(plan)) << c.messageStart;
    EXPECT_TRUE(std::get<PlanError>(plan).message.starts_with(c.messageStart))
        << std::get<PlanError>(plan).message;
  }
}

TEST(RenderPlan, OnePictureGoesToTheNamedFileInItsFormat) {
  struct Case {
    const char* out;
    ImageFormat format;
  };
  // The extension picks the format whatever its case, so WIDGET.PNG is a PNG, while the path
  // itself stays as typed.
  for (const Case c : {Case{"a/widget.png", ImageFormat::png}, Case{"widget.svg", ImageFormat::svg},
                       Case{"WIDGET.PNG", ImageFormat::png}}) {
    RenderOptions options = withOut(c.out);
    options.family = "medium";
    options.scheme = "dark";
    options.tree = "tree.json";
    const auto plan = widgetkit::host::planRender(options, offered);
    // The streamed std::get is evaluated only when the assertion fails, which is when the variant
    // holds the error.
    ASSERT_TRUE(std::holds_alternative<RenderPlan>(plan)) << std::get<PlanError>(plan).message;
    const RenderPlan& p = std::get<RenderPlan>(plan);
    EXPECT_EQ(p.format, c.format) << c.out;
    ASSERT_EQ(p.pictures.size(), 1u);
    EXPECT_EQ(p.pictures[0].family, WidgetFamily::systemMedium);
    EXPECT_EQ(p.pictures[0].scheme, ui::ColorScheme::dark);
    EXPECT_EQ(p.pictures[0].image, std::filesystem::path(c.out));
    EXPECT_EQ(p.pictures[0].tree, std::filesystem::path("tree.json"));
  }
}

TEST(RenderPlan, DefaultsAreTheTimelineOnTheNewestSystemOfTheDefaultPhone) {
  const auto plan = widgetkit::host::planRender(withOut("w.png"), offered);
  ASSERT_TRUE(std::holds_alternative<RenderPlan>(plan));
  const RenderPlan& p = std::get<RenderPlan>(plan);
  EXPECT_EQ(p.request, widgetkit::host::EntryRequest::timeline);
  EXPECT_EQ(p.os, widgetkit::newestOperatingSystemVersion);
  EXPECT_EQ(p.device.name, "393x852");
  EXPECT_EQ(p.scale, 3);
  ASSERT_EQ(p.pictures.size(), 1u);
  EXPECT_EQ(p.pictures[0].family, WidgetFamily::systemSmall);
  EXPECT_EQ(p.pictures[0].scheme, ui::ColorScheme::light);
  EXPECT_FALSE(p.pictures[0].tree);
}

TEST(RenderPlan, AllNamesOneFileForEachFamilyAndSchemeInTheFolders) {
  RenderOptions options = withOut("out");
  options.family = "all";
  options.scheme = "all";
  options.tree = "trees";
  // The third part may be left out and counts as 0, so this becomes 16, 4, 0.
  options.os = "16.4";
  const auto plan = widgetkit::host::planRender(options, offered);
  ASSERT_TRUE(std::holds_alternative<RenderPlan>(plan)) << std::get<PlanError>(plan).message;
  const RenderPlan& p = std::get<RenderPlan>(plan);
  EXPECT_EQ(p.os, (widgetkit::OperatingSystemVersion{16, 4, 0}));
  std::vector<std::string> images, trees;
  // Three families in two schemes make 6 pictures, with the scheme changing fastest. Each must
  // have both paths here, since value() throws on an empty one.
  for (const auto& picture : p.pictures) {
    images.push_back(picture.image.value().string());
    trees.push_back(picture.tree.value().string());
  }
  EXPECT_EQ(images, (std::vector<std::string>{"out/small-light.png", "out/small-dark.png",
                                              "out/medium-light.png", "out/medium-dark.png",
                                              "out/large-light.png", "out/large-dark.png"}));
  EXPECT_EQ(trees.front(), "trees/small-light.json");
  EXPECT_EQ(trees.back(), "trees/large-dark.json");

  // One family in both schemes is "several" too; only the tree may be asked for.
  options.family = "large";
  // The scheme is still all, so large alone gives 2 pictures. An empty --out is accepted because a
  // tree is asked for, and it leaves image without a value.
  options.out = "";
  const auto treesOnly = widgetkit::host::planRender(options, offered);
  ASSERT_TRUE(std::holds_alternative<RenderPlan>(treesOnly));
  ASSERT_EQ(std::get<RenderPlan>(treesOnly).pictures.size(), 2u);
  EXPECT_FALSE(std::get<RenderPlan>(treesOnly).pictures[1].image);
  EXPECT_EQ(std::get<RenderPlan>(treesOnly).pictures[1].tree, "trees/large-dark.json");
}

TEST(RenderPlan, AllFamiliesMeansTheOfferedOnesOnly) {
  RenderOptions options = withOut("out");
  options.family = "all";
  // Large comes first in the plan because it comes first in this list, not by size. The scheme
  // stays at its default, light, so two families make 2 pictures.
  const auto plan =
      widgetkit::host::planRender(options, {WidgetFamily::systemLarge, WidgetFamily::systemSmall});
  ASSERT_TRUE(std::holds_alternative<RenderPlan>(plan));
  const RenderPlan& p = std::get<RenderPlan>(plan);
  ASSERT_EQ(p.pictures.size(), 2u);
  EXPECT_EQ(p.pictures[0].image, "out/large-light.png");
  EXPECT_EQ(p.pictures[1].image, "out/small-light.png");
  // Medium is a known family, but it is not in this list, so asking for it by name is an error.
  EXPECT_TRUE(std::holds_alternative<PlanError>(widgetkit::host::planRender(
      [] {
        RenderOptions medium = withOut("m.png");
        medium.family = "medium";
        return medium;
      }(),
      {WidgetFamily::systemLarge, WidgetFamily::systemSmall})));
}

TEST(RenderPlan, FamiliesWithoutAPlaceOnTheHomeScreenAreNotDrawn) {
  const std::vector<WidgetFamily> withAccessory{WidgetFamily::systemMedium,
                                                WidgetFamily::accessoryInline};
  RenderOptions options = withOut("out");
  options.family = "all";
  // Only medium is left, yet a folder is still accepted: asking for all decides that, not the
  // number of pictures. For a single named picture, a path without an extension is refused.
  const auto plan = widgetkit::host::planRender(options, withAccessory);
  ASSERT_TRUE(std::holds_alternative<RenderPlan>(plan));
  ASSERT_EQ(std::get<RenderPlan>(plan).pictures.size(), 1u);
  EXPECT_EQ(std::get<RenderPlan>(plan).pictures[0].family, WidgetFamily::systemMedium);

  options = withOut("inline.png");
  options.family = "inline";
  const auto inlinePlan = widgetkit::host::planRender(options, withAccessory);
  ASSERT_TRUE(std::holds_alternative<PlanError>(inlinePlan));
  EXPECT_TRUE(std::get<PlanError>(inlinePlan).message.starts_with("--family:"));

  // When no family is left to draw, the result is an error and not a plan without pictures.
  options.family = "all";
  options.out = "out";
  EXPECT_TRUE(std::holds_alternative<PlanError>(
      widgetkit::host::planRender(options, {WidgetFamily::accessoryCircular})));
}

}  // namespace
