#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "values/Color.h"
#include "widgetkit/WidgetEnvironment.h"
#include "widgetkit/WidgetFamily.h"
#include "widgetkit/surface/Device.h"

namespace widgetkit::host {

// The pixels per point that a picture may have, in words for the user: past 10 the picture of
// a large widget needs hundreds of megabytes.
inline constexpr double maximumScale = 10;
inline constexpr std::string_view scaleRangeText = "use a number above 0 and at most 10";

// The render request's options as given on the command line.
struct RenderOptions {
  std::string request = "timeline";
  std::string family = "small";
  std::string scheme = "light";
  std::string os;  // empty: the newest system
  std::string device = std::string(defaultDevice().name);
  double scale = 3;
  std::string out;   // empty: draw no picture
  std::string tree;  // empty: write no tree
};

enum class EntryRequest { placeholder, snapshot, timeline };
enum class ImageFormat { png, svg };

// One picture to draw: a family in a colour scheme, and where its picture and tree go.
struct PlannedPicture {
  WidgetFamily family;
  ui::ColorScheme scheme;
  std::optional<std::filesystem::path> image;
  std::optional<std::filesystem::path> tree;
};

struct RenderPlan {
  EntryRequest request = EntryRequest::timeline;
  Device device = defaultDevice();
  OperatingSystemVersion os = newestOperatingSystemVersion;
  double scale = 3;
  ImageFormat format = ImageFormat::png;
  std::vector<PlannedPicture> pictures;  // families in the widget's order, light before dark
};

// What went wrong with the options, in words for the user.
struct PlanError {
  std::string message;
};

// Checks the options against each other and the widget's families, and names every output.
// With one picture, --out is a .png or .svg file and --tree a file; when the family or the
// scheme is "all", both are folders holding <family>-<scheme>.png and <family>-<scheme>.json.
// Touches no file.
std::variant<RenderPlan, PlanError> planRender(const RenderOptions& options,
                                               const std::vector<WidgetFamily>& offered);

// "small|medium|large|all": what --family admits for the offered families.
std::string familyChoices(const std::vector<WidgetFamily>& offered);

// "small-light": the file name stem of a picture.
std::string pictureName(WidgetFamily family, ui::ColorScheme scheme);
std::string_view schemeName(ui::ColorScheme scheme);
std::string_view requestName(EntryRequest request);

}  // namespace widgetkit::host
