/*
 * Runs the program's render and gallery commands on bundled example days and examines what they
 * leave behind: exit status, the JSON report on standard output, messages on standard error, and
 * the files written. Each test gives the program paths in its own temporary folder, then reads the
 * results back, PNGs through Picture, and SVGs and layout trees as text. Trees are flattened by
 * collect, so a test can look for a view or a text at whatever depth it sits. Sizes are worked out
 * from the widget's size in points times the scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ExampleDay.h"
#include "render/cairo/RasterImage.h"
#include "support/FileText.h"
#include "support/RunProgram.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testsupport::fileText;
using testsupport::ProgramResult;

// The bundled example of that name, on the day it describes.
ProgramResult runOn(const std::string& example, const std::vector<std::string>& arguments) {
  return widgettest::runOnExampleDay(std::string(PALLOWYN_EXAMPLES_DIR) + "/" + example, arguments);
}

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  // Folders are listed as well as files, and the folder itself must exist, or the iterator throws.
  // The iteration order is unspecified, which is why the names are sorted before they are
  // compared.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Pixel {
  double red, green, blue, alpha;  // 0 to 1, not premultiplied
};

// A PNG read back for looking at single pixels; an empty picture when it is no PNG.
class Picture {
 public:
  explicit Picture(const fs::path& path) : image_(ui::readPNG(path)) {}

  bool valid() const { return image_.has_value(); }
  int width() const { return image_ ? image_->width : 0; }
  int height() const { return image_ ? image_->height : 0; }

  // The pixels are premultiplied ARGB, alpha in the top byte.
  Pixel at(int x, int y) const {
    // Needs a valid picture: the optional is dereferenced unchecked, so tests assert valid()
    // before they look at pixels.
    const std::uint32_t argb = image_->at(x, y);
    const double alpha = ((argb >> 24) & 0xff) / 255.0;
    auto channel = [&](int shift) {
      // Dividing by alpha undoes the premultiplication: a stored red of 0x40 under an alpha of
      // 0x80 is 0.251 / 0.502, so 0.5. A fully transparent pixel has no colour to recover and
      // gives 0 instead of dividing by zero.
      return alpha == 0 ? 0.0 : ((argb >> shift) & 0xff) / 255.0 / alpha;
    };
    return {channel(16), channel(8), channel(0), alpha};
  }

 private:
  std::optional<ui::RasterImage> image_;
};

// The tolerance is absolute and applies to each channel on its own, alpha included.
void expectNear(Pixel pixel, Pixel expected, double tolerance, const std::string& where) {
  EXPECT_NEAR(pixel.red, expected.red, tolerance) << where;
  EXPECT_NEAR(pixel.green, expected.green, tolerance) << where;
  EXPECT_NEAR(pixel.blue, expected.blue, tolerance) << where;
  EXPECT_NEAR(pixel.alpha, expected.alpha, tolerance) << where;
}

// The nodes of a laid-out tree, depth first, with their type names.
void collect(const Json& node, std::vector<const Json*>& nodes) {
  // The pointers lead into the caller's tree, so that tree has to outlive the list and stay
  // unchanged.
  nodes.push_back(&node);
  // Indexing a const object does not add a missing key, so every node has to carry "children", a
  // leaf included.
  for (const Json& child : node["children"]) collect(child, nodes);
}

// Takes the whole document, not a node, and starts at its "root". The texts are copied out in
// depth-first order, so they stay usable after the tree is gone.
std::vector<std::string> textsOf(const Json& tree) {
  std::vector<const Json*> nodes;
  collect(tree["root"], nodes);
  std::vector<std::string> texts;
  for (const Json* node : nodes)
    if ((*node)["type"] == "Text") texts.push_back((*node)["text"]);
  return texts;
}

TEST(Render, MalformedOrUnwritableRenderRequestsExit2AndWriteNothing) {
  testsupport::TemporaryDirectory folder;
  const fs::path blocker = folder.path() / "blocker";
  // A plain file in the place of a parent folder makes any path below it impossible to create.
  std::ofstream(blocker) << "a file, not a folder";
  const std::string out = (folder.path() / "w.png").string();
  struct Case {
    std::vector<std::string> arguments;
    // A fragment that standard error has to contain; for a bad option value it is the option's
    // name.
    const char* message;
  };
  // The rows can share one output path because none of them may create it. In the row with
  // "trees", --out is a usable folder and only --tree is blocked, yet no picture may appear: both
  // destinations have to be checked before the first file is written.
  const Case cases[] = {
      {{"render", "--request", "preview", "--out", out}, "--request"},
      {{"render", "--family", "extraLarge", "--out", out}, "--family"},
      {{"render", "--scheme", "sepia", "--out", out}, "--scheme"},
      {{"render", "--os", "seventeen", "--out", out}, "--os"},
      {{"render", "--device", "320x480", "--out", out}, "--device"},
      {{"render", "--scale", "0", "--out", out}, "--scale"},
      {{"render", "--scale", "three", "--out", out}, "--scale"},
      {{"render", "--out", (folder.path() / "w.jpg").string()}, ".png or .svg"},
      {{"render", "--family", "all", "--out", out}, "give a folder"},
      {{"render"}, "nothing to write"},
      {{"render", "--out", (blocker / "w.png").string()}, "is not a folder"},
      {{"render", "--out", folder.path().string() + "/", "--scheme", "all", "--tree",
        (blocker / "trees").string()},
       "is not a folder"},
      {{"render", "--out", folder.path().string()}, ".png or .svg"},
      {{"gallery"}, "--out"},
      {{"gallery", "--out", out}, "give a folder"},
      {{"gallery", "--out", (blocker / "sheet").string()}, "is not a folder"},
      {{"gallery", "--out", folder.path().string(), "--device", "1x1"}, "--device"},
  };
  for (const Case& c : cases) {
    // The arguments joined again, so that a failure names the row it belongs to.
    std::string shown;
    for (const std::string& argument : c.arguments) shown += argument + " ";
    const ProgramResult result = runOn("in-progress", c.arguments);
    EXPECT_EQ(result.exitStatus, 2) << shown;
    EXPECT_EQ(result.standardOutput, "") << shown;
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << shown << "\n"
                                                                       << result.standardError;
    // Looked at after each row, so a stray file is reported with the command that left it.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"blocker"}) << shown;
  }
}

TEST(Render, AllFamiliesAndSchemesGoToOneFolderNamedByFamilyAndScheme) {
  testsupport::TemporaryDirectory folder;
  // This folder does not exist yet; the command has to create it.
  const fs::path out = folder.path() / "pictures";
  const ProgramResult result = runOn("in-progress", {"render", "--family", "all", "--scheme", "all",
                                                     "--out", out.string(), "--scale", "2"});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_EQ(filesIn(out),
            (std::vector<std::string>{"large-dark.png", "large-light.png", "medium-dark.png",
                                      "medium-light.png", "small-dark.png", "small-light.png"}));
  // Twice the sizes in points, as the scale is 2: 158x158, 338x158 and 338x354.
  const std::map<std::string, std::pair<int, int>> pixelSizes{
      {"small", {316, 316}}, {"medium", {676, 316}}, {"large", {676, 708}}};
  for (const auto& [family, size] : pixelSizes)
    for (const char* scheme : {"light", "dark"}) {
      const Picture picture(out / (family + "-" + scheme + ".png"));
      ASSERT_TRUE(picture.valid()) << family << scheme;
      EXPECT_EQ(picture.width(), size.first) << family;
      EXPECT_EQ(picture.height(), size.second) << family;
    }
  const Json report = Json::parse(result.standardOutput);
  // Neither a request nor a device was given, so these two are the defaults.
  EXPECT_EQ(report["request"], "timeline");
  EXPECT_EQ(report["device"], "393x852");
  ASSERT_EQ(report["pictures"].size(), 6u);
  // The report's order is not the sorted order above: small-light comes first here, while
  // large-dark leads the sorted list of files.
  EXPECT_EQ(report["pictures"][0]["image"], (out / "small-light.png").string());
}

TEST(Render, DeviceAndScaleSetThePictureSize) {
  testsupport::TemporaryDirectory folder;
  // Points times scale gives the pixels: the large widget on 393x852 is 338x354 points, so
  // 1014x1062 at 3. The small one on 375x667 is 148 points wide, and 148 x 2.5 = 370 shows that a
  // fractional scale is accepted.
  const struct {
    const char* device;
    const char* family;
    const char* scale;
    int width, height;
  } cases[] = {
      {"393x852", "large", "3", 1014, 1062},
      {"430x932", "medium", "1", 364, 170},
      {"375x667", "small", "2.5", 370, 370},
  };
  for (const auto& c : cases) {
    const fs::path out = folder.path() / (std::string(c.device) + ".png");
    const ProgramResult result =
        runOn("in-progress", {"render", "--device", c.device, "--family", c.family, "--scale",
                              c.scale, "--out", out.string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const Picture picture(out);
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.width(), c.width) << c.device;
    EXPECT_EQ(picture.height(), c.height) << c.device;
  }
}

// A browser shows the SVG at the widget's size: one CSS pixel a point.
TEST(Render, WritesAnSVGInCSSPixelsAtTheWidgetsSizeInPoints) {
  testsupport::TemporaryDirectory folder;
  const fs::path out = folder.path() / "medium.svg";
  const ProgramResult result =
      runOn("all-done", {"render", "--family", "medium", "--out", out.string()});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  const std::string svg = fileText(out);
  const std::size_t root = svg.find("<svg");
  ASSERT_NE(root, std::string::npos);
  // Only the root's opening tag is kept, so the width or height of a shape further down cannot
  // satisfy the checks.
  const std::string element = svg.substr(root, svg.find('>', root) - root);
  // The leading space ties the match to a whole attribute name; without it "stroke-width" would
  // match too.
  EXPECT_NE(element.find(" width=\"338px\""), std::string::npos) << element;
  EXPECT_NE(element.find(" height=\"158px\""), std::string::npos) << element;
  EXPECT_NE(element.find(" viewBox=\"0 0 338 158\""), std::string::npos) << element;
}

TEST(Render, TheTreeShowsTheRootViewsTwoBranches) {
  testsupport::TemporaryDirectory folder;
  struct Case {
    const char* os;
    std::size_t branch;
    const char* underBranch;
    Json bounds;
  };
  // The system version picks the branch. On 16.4 the stack fills the whole 158-point widget; on
  // 17.0 the content lies inside a margin of 16 points on each side, so 158 - 2 x 16 = 126.
  const Case cases[] = {
      {"16.4", 1, "ZStack", {{"x", 0}, {"y", 0}, {"width", 158}, {"height", 158}}},
      {"17.0", 0, "AnyView", {{"x", 16}, {"y", 16}, {"width", 126}, {"height", 126}}},
  };
  for (const Case& c : cases) {
    const fs::path tree = folder.path() / (std::string(c.os) + ".json");
    const ProgramResult result =
        runOn("in-progress", {"render", "--os", c.os, "--tree", tree.string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const Json json = Json::parse(fileText(tree));
    EXPECT_EQ(json["bounds"], c.bounds) << c.os;
    const Json& root = json["root"];
    EXPECT_EQ(root["type"], "VelchoresWidgetRootView") << c.os;
    // Indexing a const JSON array is not bounds checked, so the size has to be settled by an
    // assertion that ends the test.
    ASSERT_EQ(root["children"].size(), 1u);
    const Json& choice = root["children"][0];
    EXPECT_EQ(choice["type"], "Conditional") << c.os;
    EXPECT_EQ(choice["branch"], c.branch) << c.os;
    ASSERT_EQ(choice["children"].size(), 1u);
    EXPECT_EQ(choice["children"][0]["type"], c.underBranch) << c.os;
    std::vector<const Json*> nodes;
    collect(root, nodes);
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const Json* node) {
      return (*node)["type"] == "VelchoresWidgetEntryView";
    }));
    // Only the stack branch lays the background out itself.
    EXPECT_EQ(std::any_of(
                  nodes.begin(), nodes.end(),
                  [](const Json* node) { return (*node)["type"] == "VelchoresWidgetBackground"; }),
              c.branch == 1)
        << c.os;
  }
}

TEST(Render, EachRequestDrawsItsOwnEntry) {
  testsupport::TemporaryDirectory folder;
  // Renders the large widget's tree for one request and returns its texts. The file name joins
  // example and request, so no run overwrites another's tree. The lambda returns a value, which
  // rules out ASSERT for the exit status.
  auto texts = [&](const std::string& example, const char* request) {
    const fs::path tree = folder.path() / (example + request + ".json");
    const ProgramResult result = runOn(
        example, {"render", "--request", request, "--family", "large", "--tree", tree.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    return textsOf(Json::parse(fileText(tree)));
  };
  auto shows = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  // The placeholder reads no snapshot: its three sample tasks even on an empty container.
  const std::vector<std::string> placeholder = texts("no-data", "placeholder");
  EXPECT_TRUE(shows(placeholder, "Laundry"));
  EXPECT_TRUE(shows(placeholder, "Clean kitchen counters"));
  // The snapshot and the timeline read it: seven rows and the app's caption for the rest.
  for (const char* request : {"snapshot", "timeline"}) {
    // Seven rows drawn and a caption for 5 more account for 12 open tasks.
    const std::vector<std::string> many = texts("in-progress-many", request);
    EXPECT_TRUE(shows(many, "Clean fridge shelves")) << request;  // the seventh not done
    EXPECT_FALSE(shows(many, "Sort the mail")) << request;        // the eighth
    EXPECT_TRUE(shows(many, "and 5 more to go")) << request;
  }
}

TEST(Render, TheRoundedClipAndTheBackgroundGradientsCorners) {
  testsupport::TemporaryDirectory folder;
  struct Case {
    const char* scheme;
    const char* os;
    Pixel topLeading;
    Pixel bottomTrailing;
  };
  // Near the corners the gradient is close to its first and third stops.
  const Case cases[] = {
      {"light", "17.0", {0.99, 0.93, 0.94, 1}, {0.95, 0.85, 0.92, 0.5}},
      {"dark", "17.0", {0.13, 0.11, 0.15, 1}, {0.16, 0.10, 0.14, 0.93}},
      {"light", "16.0", {0.99, 0.93, 0.94, 1}, {0.95, 0.85, 0.92, 0.5}},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.scheme) + " " + c.os;
    const fs::path out = folder.path() / (where + ".png");
    // At scale 1 a pixel is a point, so the coordinates below can be read as places in the widget.
    const ProgramResult result = runOn("all-done", {"render", "--scheme", c.scheme, "--os", c.os,
                                                    "--scale", "1", "--out", out.string()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const Picture picture(out);
    ASSERT_TRUE(picture.valid());
    // The coordinates below go up to 157 and at() leaves range checks to its caller, so a picture
    // of another width must stop the test here.
    ASSERT_EQ(picture.width(), 158);
    // The point (2,3) is what shows that the clip is rounded: it lies inside the square but
    // outside the curve.
    for (auto [x, y] : {std::pair{0, 0}, {157, 0}, {0, 157}, {157, 157}, {2, 3}})
      EXPECT_EQ(picture.at(x, y).alpha, 0) << where << " outside the clip at " << x << "," << y;
    expectNear(picture.at(8, 8), c.topLeading, 0.03, where + " top leading");
    // The tolerance is wider here than at the other corner. Where alpha is about 0.5, dividing by
    // it also doubles the rounding error of the 8-bit channels.
    expectNear(picture.at(147, 147), c.bottomTrailing, 0.06, where + " bottom trailing");
    // Inside the clip, on the edge's middle, the background is there in both branches.
    EXPECT_GT(picture.at(1, 79).alpha, 0.5) << where;
  }
}

TEST(Gallery, WritesOneContactSheetOfEveryFamilyLightAndDark) {
  testsupport::TemporaryDirectory folder;
  const fs::path out = folder.path() / "gallery";
  const ProgramResult result = runOn("in-progress", {"gallery", "--out", out.string()});
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;
  // The whole sheet is a single picture; no separate file for a family or scheme may appear beside
  // it.
  EXPECT_EQ(filesIn(out), std::vector<std::string>{"gallery.png"});
  const Json report = Json::parse(result.standardOutput);
  EXPECT_EQ(report["kind"], "VelchoresWidget");
  EXPECT_EQ(report["families"], Json::parse(R"(["small","medium","large"])"));
  const Picture sheet(out / "gallery.png");
  ASSERT_TRUE(sheet.valid());
  // Two large widgets side by side and the three families stacked, at three pixels a point.
  EXPECT_GT(sheet.width(), 2 * 338 * 3);
  EXPECT_GT(sheet.height(), (158 + 158 + 354) * 3);
}

}  // namespace
