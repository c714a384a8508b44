// Whatever texts the app group's snapshot holds, every family draws the picture of an ordinary
// day with those texts in it: no more rows or commands, nothing outside the widget, a picture
// file at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "VelchoresWidget.h"
#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "foundation/UserDefaults.h"
#include "model/LoadLabels.h"
#include "model/LoadTasks.h"
#include "model/VelchoresEntry+Description.h"
#include "render/cairo/ImageFiles.h"
#include "support/RequiredLabelTexts.h"
#include "support/TemporaryDirectory.h"
#include "text/PangoTextMeasurer.h"
#include "text/TextPrefix.h"
#include "widgetkit/host/FamilyNames.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetDrawing.h"

namespace {

using widgetkit::WidgetFamily;

constexpr WidgetFamily families[] = {WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                     WidgetFamily::systemLarge};

// The snapshot's two texts, read as loadEntry reads them.
std::optional<foundation::UserDefaults> snapshotWith(const std::string& tasksJson,
                                                     const std::string& labelsJson) {
  foundation::PropertyList::Dictionary contents;
  contents.emplace(VelchoresWidgetGroup::tasksJsonKey, foundation::PropertyList{tasksJson});
  contents.emplace(VelchoresWidgetGroup::labelsJsonKey, foundation::PropertyList{labelsJson});
  return foundation::UserDefaults(std::move(contents));
}

// Five of eight tasks left: the state that shows task rows in the medium and large families.
VelchoresEntry tasksLeftDay(const std::string& tasksJson, const std::string& labelsJson = "") {
  const auto defaults = snapshotWith(tasksJson, labelsJson);
  VelchoresEntry entry;
  entry.hasData = true;
  entry.isFresh = true;
  entry.todo = 5;
  entry.total = 8;
  entry.done = 3;
  entry.tasks = loadTasks(defaults);
  entry.labels = loadLabels(defaults);
  return entry;
}

std::string tasksJson(const std::vector<VelchoreItem>& tasks) {
  return foundation::JSONEncoder().encode(tasks);
}

// The built-in labels with every text replaced by `text`; the caption keeps its placeholder.
std::string labelsJson(const std::string& text) {
  TodayWidgetLabels labels;
  for (std::string* field : testsupport::requiredLabelTexts(labels)) *field = text;
  labels.moreTasksFmt = text + " %{count}";
  return foundation::JSONEncoder().encode(labels);
}

// `count` tasks titled `title`, every third one done.
std::vector<VelchoreItem> tasksTitled(const std::string& title, int count) {
  std::vector<VelchoreItem> tasks;
  for (int i = 0; i < count; ++i) tasks.emplace_back(title, i % 3 == 2);
  return tasks;
}

std::string repeated(const std::string& piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) text += piece;
  return text;
}

std::string replacedEverywhere(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The same day with plain texts: what the hostile one must look like, texts aside.
VelchoresEntry plainTwin(VelchoresEntry entry) {
  for (VelchoreItem& task : entry.tasks) task.title = "Dust the shelves";
  entry.labels = TodayWidgetLabels{};
  return entry;
}

struct Picture {
  ui::DisplayList list;
  ui::Size widgetSize;
};

Picture draw(const VelchoresEntry& entry, WidgetFamily family, ui::ColorScheme scheme,
             const ui::TextMeasurer& measurer) {
  const ui::Size size = *widgetkit::defaultDevice().widgetSize(family);
  const widgetkit::host::HostedEntry hosted =
      widgetkit::host::hostedEntry(entry, VelchoresWidget().body().content());
  const widgetkit::DrawnWidget drawn = widgetkit::drawWidget(
      hosted.content(), widgetkit::homeScreenSurface(size, widgetkit::containerBackgroundVersion),
      widgetkit::widgetEnvironment(family, scheme), measurer, {});
  return {drawn.picture, size};
}

// The kinds of the commands in order, texts and geometry left out.
std::string shapeOf(const ui::DisplayList& list) {
  static constexpr const char* names[] = {"save", "restore", "fill", "stroke", "text"};
  std::string shape;
  for (const ui::DisplayCommand& command : list.commands) {
    shape += names[command.index()];
    shape += ' ';
  }
  return shape;
}

bool finite(const ui::Rect& rect) {
  return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) &&
         std::isfinite(rect.size.width) && std::isfinite(rect.size.height);
}

// However long a text is, it is laid out at a finite place and no larger than the widget (a
// long text may still overflow the top or bottom, as the platform's stacks let it, and is cut
// there by the widget's clip).
std::vector<std::string> textsUnbounded(const Picture& picture) {
  constexpr double slack = 0.5;
  std::vector<std::string> unbounded;
  for (const ui::DisplayCommand& command : picture.list.commands) {
    const auto* text = std::get_if<ui::DrawText>(&command);
    if (!text) continue;
    const ui::Rect& frame = text->frame;
    if (!finite(frame) || frame.size.width > picture.widgetSize.width + slack ||
        frame.size.height > picture.widgetSize.height + slack)
      unbounded.push_back(text->text.substr(0, 12) + " at " + std::to_string(frame.origin.x) + "," +
                          std::to_string(frame.origin.y) + " " + std::to_string(frame.size.width) +
                          "x" + std::to_string(frame.size.height));
  }
  return unbounded;
}

std::size_t longestText(const ui::DisplayList& list) {
  std::size_t longest = 0;
  for (const ui::DisplayCommand& command : list.commands)
    if (const auto* text = std::get_if<ui::DrawText>(&command))
      longest = std::max(longest, text->text.size());
  return longest;
}

// The hostile days, each made only when its test runs: the long texts are costly to build.
VelchoresEntry hostileDay(const std::string& name) {
  if (name == "longTexts") {
    const std::string text = repeated("Scrub the grout behind the bath ", 1 << 20);
    return tasksLeftDay(tasksJson(tasksTitled(text, 8)), labelsJson(text));
  }
  if (name == "emoji") {
    const std::string emoji = repeated(
        "👨‍👩‍👧‍👦🏳️‍🌈🇩🇪👍🏽1️⃣🧑🏿‍🦯‍➡️",
        2000);
    return tasksLeftDay(tasksJson(tasksTitled(emoji, 8)), labelsJson(emoji));
  }
  if (name == "rightToLeftAndCombining") {
    const std::string text = "נקה את המטבח " + std::string("\u202e") + "تنظيف المطبخ " + "a" +
                             repeated("\u0301\u0308\u0323", 6000) + " e\u0338";
    return tasksLeftDay(tasksJson(tasksTitled(text, 8)), labelsJson(text));
  }
  if (name == "controlCharacters") {
    std::string text;
    for (char c = 1; c < 0x20; ++c) text += std::string("x") + c;
    text += "\x7f\u2028\u2029\u200b\ufeff\u00ad end";
    return tasksLeftDay(tasksJson(tasksTitled(text, 8)), labelsJson(text));
  }
  // NUL characters inside the JSON strings.
  return tasksLeftDay(R"([{"title":"Dust\u0000shelves","done":false},)"
                      R"({"title":"\u0000","done":false},{"title":"Mop\u0000","done":true}])",
                      replacedEverywhere(labelsJson("Heute"), "Heute", R"(He\u0000te)"));
}

class HostileTexts : public testing::TestWithParam<std::string> {};

TEST_P(HostileTexts, theLoadersKeepTheTexts) {
  // The drawings below show what a snapshot gives, so first make sure the texts got through.
  const VelchoresEntry entry = hostileDay(GetParam());
  EXPECT_FALSE(entry.tasks.empty());
  EXPECT_NE(entry.labels.today, TodayWidgetLabels{}.today);
}

TEST_P(HostileTexts, everyFamilyDrawsTheShapeOfAPlainDay) {
  const ui::PangoTextMeasurer measurer;
  const VelchoresEntry entry = hostileDay(GetParam());
  const VelchoresEntry twin = plainTwin(entry);
  for (WidgetFamily family : families) {
    for (ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      SCOPED_TRACE(std::string(widgetkit::host::commandLineName(family)));
      const Picture hostile = draw(entry, family, scheme, measurer);
      EXPECT_EQ(shapeOf(hostile.list), shapeOf(draw(twin, family, scheme, measurer).list));
      EXPECT_EQ(textsUnbounded(hostile), std::vector<std::string>{});
    }
  }
}

TEST_P(HostileTexts, thePicturesAreWritten) {
  const ui::PangoTextMeasurer measurer;
  const testsupport::TemporaryDirectory folder;
  const VelchoresEntry entry = hostileDay(GetParam());
  for (WidgetFamily family : families) {
    SCOPED_TRACE(std::string(widgetkit::host::commandLineName(family)));
    const std::filesystem::path file = folder.path() / "picture.png";
    const ui::ImageWriteResult written = ui::writePNG(
        draw(entry, family, ui::ColorScheme::dark, measurer).list, 1, file, measurer.fonts());
    EXPECT_EQ(written.error, "");
    EXPECT_GT(std::filesystem::file_size(file), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Snapshot, HostileTexts,
                         testing::Values("longTexts", "emoji", "rightToLeftAndCombining",
                                         "controlCharacters", "nulInJson"));

// A megabyte `today` label and a megabyte task title in every family: each is drawn as a
// prefix of itself no longer than the framework lays out, where a plain text would stand.
TEST(HostileLongTexts, aMegabyteLabelAndTitleDrawAsPlainOnes) {
  const ui::PangoTextMeasurer measurer;
  const std::string title = repeated("Scrub the grout behind the bath ", 1 << 20);
  const std::string today = repeated("Heute, am letzten Tag des Jahres ", 1 << 20);
  TodayWidgetLabels labels;
  labels.today = today;
  VelchoresEntry entry =
      tasksLeftDay(tasksJson(tasksTitled(title, 8)), foundation::JSONEncoder().encode(labels));
  ASSERT_EQ(entry.tasks.size(), 8u);
  ASSERT_EQ(entry.labels.today, today);
  for (WidgetFamily family : families) {
    SCOPED_TRACE(std::string(widgetkit::host::commandLineName(family)));
    const Picture hostile = draw(entry, family, ui::ColorScheme::light, measurer);
    EXPECT_EQ(shapeOf(hostile.list),
              shapeOf(draw(plainTwin(entry), family, ui::ColorScheme::light, measurer).list));
    EXPECT_EQ(textsUnbounded(hostile), std::vector<std::string>{});
    EXPECT_LE(longestText(hostile.list), ui::kLaidOutTextBytes);
    bool todayDrawn = false;
    for (const ui::DisplayCommand& command : hostile.list.commands) {
      const auto* text = std::get_if<ui::DrawText>(&command);
      if (!text || text->text.size() < 100) continue;
      const bool ofToday = today.starts_with(text->text);
      EXPECT_TRUE(ofToday || title.starts_with(text->text)) << text->text.substr(0, 40);
      todayDrawn = todayDrawn || ofToday;
    }
    EXPECT_TRUE(todayDrawn);

    const testsupport::TemporaryDirectory folder;
    const ui::ImageWriteResult written =
        ui::writePNG(hostile.list, 1, folder.path() / "picture.png", measurer.fonts());
    EXPECT_EQ(written.error, "");
  }
}

TEST(HostileJson, nulCharactersReachTheTexts) {
  const VelchoresEntry entry = hostileDay("nulInJson");
  ASSERT_EQ(entry.tasks.size(), 3u);
  EXPECT_EQ(entry.tasks[0].title, std::string("Dust\0shelves", 12));
  EXPECT_EQ(entry.labels.today, std::string("He\0te", 5));
}

TEST(HostileTaskLists, aHundredThousandTasksDrawAsManyRowsAsEight) {
  const ui::PangoTextMeasurer measurer;
  const VelchoresEntry many = tasksLeftDay(tasksJson(tasksTitled("Fold the laundry", 100'000)));
  const VelchoresEntry eight = tasksLeftDay(tasksJson(tasksTitled("Fold the laundry", 8)));
  ASSERT_EQ(many.tasks.size(), 100'000u);
  for (WidgetFamily family : families) {
    SCOPED_TRACE(std::string(widgetkit::host::commandLineName(family)));
    const Picture picture = draw(many, family, ui::ColorScheme::light, measurer);
    EXPECT_EQ(shapeOf(picture.list),
              shapeOf(draw(eight, family, ui::ColorScheme::light, measurer).list));
    // No text of the picture holds the list: the caption counts the hidden tasks.
    EXPECT_LT(longestText(picture.list), 100u);
  }
}

}  // namespace
