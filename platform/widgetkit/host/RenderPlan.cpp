/*
 * Turns the render command's option texts into a plan the drawing side can follow, or into one
 * message for the user. planRender checks the options one after another and returns at the first
 * that fails, so a plan comes back only when all have passed. Whether --out and --tree mean a file
 * or a folder follows from the family and scheme options, and paths are judged by their text
 * alone. The last step crosses families with schemes and gives each pair its output paths.
 */
#include "widgetkit/host/RenderPlan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "widgetkit/host/FamilyNames.h"
#include "widgetkit/host/UsageMessages.h"

namespace widgetkit::host {

namespace {

// Compares against requestName, so each spelling is kept in one place. The match is exact:
// "Snapshot" gives nullopt. A new request must also be added to this list, or the command line
// cannot name it.
std::optional<EntryRequest> requestNamed(std::string_view name) {
  for (EntryRequest request :
       {EntryRequest::placeholder, EntryRequest::snapshot, EntryRequest::timeline})
    if (requestName(request) == name) return request;
  return std::nullopt;
}

std::string lowercased(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Goes by the last extension in any case: "a.PNG" is a PNG, while "a.png.txt" and "shots" give
// nullopt.
std::optional<ImageFormat> formatOfFile(const std::filesystem::path& path) {
  const std::string extension = lowercased(path.extension().string());
  if (extension == ".png") return ImageFormat::png;
  if (extension == ".svg") return ImageFormat::svg;
  return std::nullopt;
}

}  // namespace

std::string familyChoices(const std::vector<WidgetFamily>& offered) {
  std::vector<std::string> names = commandLineNames(offered);
  names.emplace_back("all");
  return choiceList(names);
}

std::string_view schemeName(ui::ColorScheme scheme) {
  return scheme == ui::ColorScheme::dark ? "dark" : "light";
}

std::string_view requestName(EntryRequest request) {
  switch (request) {
    case EntryRequest::placeholder:
      return "placeholder";
    case EntryRequest::snapshot:
      return "snapshot";
    case EntryRequest::timeline:
      // Leaves the switch for the return below, so the function returns a name on every path.
      break;
  }
  return "timeline";
}

std::string pictureName(WidgetFamily family, ui::ColorScheme scheme) {
  return std::string(commandLineName(family)) + "-" + std::string(schemeName(scheme));
}

std::variant<RenderPlan, PlanError> planRender(const RenderOptions& options,
                                               const std::vector<WidgetFamily>& offered) {
  RenderPlan plan;

  std::optional<EntryRequest> request = requestNamed(options.request);
  if (!request)
    return PlanError{"--request: \"" + options.request +
                     "\" is no request; use placeholder|snapshot|timeline"};
  plan.request = *request;

  std::optional<Device> device = deviceNamed(options.device);
  if (!device)
    return PlanError{"--device: no device \"" + options.device + "\" is known; use one of " +
                     knownDeviceNames()};
  plan.device = *device;

  // The home screen draws only the system families; the others belong to other surfaces.
  std::vector<WidgetFamily> families;
  // "all" quietly drops offered families that the device has no size for, while a single family
  // must be one the widget offers. Either way families holds at least one entry afterwards, which
  // the call to front() below relies on.
  if (options.family == "all") {
    std::ranges::copy_if(offered, std::back_inserter(families), [&](WidgetFamily family) {
      return plan.device.widgetSize(family).has_value();
    });
    if (families.empty())
      return PlanError{"--family: the widget is offered in no family of the home screen"};
  } else if (std::optional<WidgetFamily> family = familyNamed(options.family);
             family && std::ranges::find(offered, *family) != offered.end()) {
    families = {*family};
  } else {
    return PlanError{"--family: the widget is not offered in \"" + options.family + "\"; use " +
                     familyChoices(offered)};
  }
  // Only a single named family can fail here, when the widget offers it but this device has no
  // size for it; "all" was filtered by the same test.
  if (!plan.device.widgetSize(families.front()))
    return PlanError{"--family: the home screen has no place for a \"" + options.family +
                     "\" widget"};

  // Both tests can hold: "all" adds light and then dark, and an unknown word adds neither, which
  // is how it is noticed.
  std::vector<ui::ColorScheme> schemes;
  if (options.scheme == "light" || options.scheme == "all")
    schemes.push_back(ui::ColorScheme::light);
  if (options.scheme == "dark" || options.scheme == "all") schemes.push_back(ui::ColorScheme::dark);
  if (schemes.empty())
    return PlanError{"--scheme: \"" + options.scheme +
                     "\" is no colour scheme; use light|dark|all"};

  // An empty text skips the parse and leaves the plan's default, the newest version.
  if (!options.os.empty() && !parseOperatingSystemVersion(options.os, plan.os))
    return PlanError{"--os: \"" + options.os + "\" is no system version; write it as 17.0"};

  // The finite test is needed for NaN, which would pass both comparisons. A scale of 10 is
  // accepted; 0 and 10.5 are refused.
  if (!std::isfinite(options.scale) || options.scale <= 0 || options.scale > maximumScale)
    return PlanError{"--scale: " + shownNumber(options.scale) + " is out of range; " +
                     std::string(scaleRangeText)};
  plan.scale = options.scale;

  if (options.out.empty() && options.tree.empty())
    return PlanError{
        "nothing to write: give --out for the picture or --tree for the laid-out tree"};

  // "all" always names a folder, even when it comes to one picture, so scripts need not know
  // how many families a widget offers.
  const bool several = options.family == "all" || options.scheme == "all";
  const std::filesystem::path out = options.out;
  if (!options.out.empty()) {
    std::optional<ImageFormat> format = formatOfFile(out);
    if (several && format)
      return PlanError{"--out: with --family all or --scheme all, give a folder, not \"" +
                       options.out + "\""};
    if (!several && !format)
      return PlanError{"--out: \"" + options.out + "\" must name a .png or .svg file"};
    // For a folder the format is unset here, so its pictures are PNGs; SVG can be had only by
    // naming a single file.
    plan.format = format.value_or(ImageFormat::png);
  }
  const std::filesystem::path tree = options.tree;
  // Normalising makes "./a.svg" and "b/../a.svg" equal without looking at the disk. Folders need
  // no such test, because the names inside them differ in .png and .json.
  if (!several && !options.out.empty() && tree.lexically_normal() == out.lexically_normal())
    return PlanError{"--tree: \"" + options.tree + "\" is the picture's file too; name another"};
  // Only .json is refused, as a sign that a file was meant; a folder name with another extension
  // passes.
  if (several && lowercased(tree.extension().string()) == ".json")
    return PlanError{"--tree: with --family all or --scheme all, give a folder, not \"" +
                     options.tree + "\""};

  for (WidgetFamily family : families)
    for (ui::ColorScheme scheme : schemes) {
      // Families form the outer loop, so small and medium in both schemes give small-light,
      // small-dark, medium-light, medium-dark. With --out shots the first picture goes to
      // shots/small-light.png. An output that was not asked for stays nullopt, and the later steps
      // skip it.
      PlannedPicture picture{family, scheme, std::nullopt, std::nullopt};
      const std::string name = pictureName(family, scheme);
      if (!options.out.empty()) picture.image = several ? out / (name + ".png") : out;
      if (!options.tree.empty()) picture.tree = several ? tree / (name + ".json") : tree;
      plan.pictures.push_back(std::move(picture));
    }
  return plan;
}

}  // namespace widgetkit::host
