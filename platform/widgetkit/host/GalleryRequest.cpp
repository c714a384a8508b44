/*
 * Draws a widget's gallery page as a single PNG and reports on it as JSON. Installing the request
 * binds command-line options to a shared struct; running it turns them into a plan, which settles
 * the device, system version, scale and families. Each family's snapshot entry is then drawn light
 * and dark into a row, the rows become one display list, and that list is written to disk. The
 * report is printed last, so a failed check or write throws UsageError before any of it appears.
 */
#include <memory>

#include "text/PangoTextMeasurer.h"
#include "widgetkit/host/ContactSheet.h"
#include "widgetkit/host/FamilyNames.h"
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/OutputFiles.h"
#include "widgetkit/host/PictureFiles.h"
#include "widgetkit/host/Requests.h"
#include "widgetkit/host/WidgetRendering.h"

namespace widgetkit::host {

namespace {

struct GalleryOptions {
  std::string out;
  RenderOptions drawing;  // only os, device and scale are read
};

constexpr const char* sheetFileName = "gallery.png";

// The families the plan draws, in the widget's order: those the home screen has a place for.
std::vector<WidgetFamily> drawnFamilies(const RenderPlan& plan) {
  std::vector<WidgetFamily> families;
  // Only neighbouring repeats are dropped, so the plan must keep one family's pictures together:
  // small light, small dark, medium light, medium dark gives small, medium.
  for (const PlannedPicture& picture : plan.pictures)
    if (families.empty() || families.back() != picture.family) families.push_back(picture.family);
  return families;
}

std::string captionOf(WidgetFamily family, const Device& device) {
  // A family without a size on this device is captioned 0×0 instead of failing. The casts below
  // cut off fractions of a point.
  const ui::Size size = device.widgetSize(family).value_or(ui::Size{});
  return std::string(commandLineName(family)) + " · " +
         std::to_string(static_cast<int>(size.width)) + "×" +
         std::to_string(static_cast<int>(size.height));
}

int answerGallery(const HostedWidget& widget, const GalleryOptions& options, std::ostream& out) {
  const std::filesystem::path folder = options.out;
  // A name like shots/page.png is refused because the request appends its own file name to the
  // folder.
  if (options.out.empty() || folder.extension() == ".png" || folder.extension() == ".svg")
    throw UsageError("--out: give a folder for the gallery's picture, not \"" + options.out + "\"");
  // The gallery shows every offered family light and dark; the plan checks the shared options.
  RenderOptions drawing = options.drawing;
  drawing.family = "all";
  drawing.scheme = "all";
  drawing.out = options.out;
  std::variant<RenderPlan, PlanError> planned = planRender(drawing, widget.families);
  if (const PlanError* error = std::get_if<PlanError>(&planned)) throw UsageError(error->message);
  // Refers into `planned`, which must therefore stay alive and unchanged while the plan is used.
  const RenderPlan& plan = std::get<RenderPlan>(planned);

  const std::filesystem::path sheetPath = folder / sheetFileName;
  // Tested before the provider is asked for anything, so an unusable folder is reported without
  // drawing first.
  if (std::optional<std::string> reason = unwritableReason(sheetPath))
    throw UsageError("cannot write \"" + sheetPath.string() + "\": " + *reason);

  announceSystemVersion(plan.os);
  // Text is drawn with the fonts it was measured with, so every line stays where layout put it.
  const ui::FontLibrary fonts = ui::FontLibrary::standard();
  const ui::PangoTextMeasurer measurer(fonts);
  const ui::LocalizeFunction localize = bundleLocalization(foundation::Bundle::main());

  const std::vector<WidgetFamily> families = drawnFamilies(plan);
  std::vector<SheetRow> rows;
  for (WidgetFamily family : families) {
    // Requested once per family, outside `draw`, so the light and dark pictures show the same
    // entry.
    const HostedEntry entry = requestedEntry(
        widget, EntryRequest::snapshot, drawingContext(family, plan.device, /*isPreview=*/true));
    auto draw = [&](ui::ColorScheme scheme) {
      return drawEntry(entry, family, scheme, plan.device, plan.os, measurer, localize).picture;
    };
    rows.push_back({captionOf(family, plan.device), draw(ui::ColorScheme::light),
                    draw(ui::ColorScheme::dark)});
  }
  // Held by shared pointer so that copying the writing callback below copies a pointer, not the
  // whole drawing.
  auto sheet = std::make_shared<const ui::DisplayList>(
      contactSheet(widget.galleryDisplayName, widget.galleryDescription, rows, measurer, localize));

  // A returned text means the write failed; an empty optional means success.
  if (std::optional<std::string> failure = writeAllOrNone(
          {{sheetPath, [sheet, &fonts, scale = plan.scale](foundation::TemporaryFile& file) {
              return writePicture(*sheet, ImageFormat::png, scale, file, fonts);
            }}}))
    throw UsageError(*failure);

  // The ordered type prints keys in the order they are assigned here.
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  report["request"] = "gallery";
  report["kind"] = widget.kind;
  report["device"] = plan.device.name;
  report["os"] = versionText(plan.os);
  report["scale"] = plan.scale;
  nlohmann::ordered_json familyNames = nlohmann::ordered_json::array();
  for (WidgetFamily family : families) familyNames.push_back(commandLineName(family));
  report["families"] = std::move(familyNames);
  report["image"] = sheetPath.string();
  out << printedDocument(report);
  return 0;
}

}  // namespace

Request installGalleryRequest(CLI::App& app, const HostedWidget& widget) {
  CLI::App* command = app.add_subcommand(
      "gallery",
      "Draw the widget gallery's page: name, description and a preview snapshot in "
      "every offered family, light and dark, as one picture <folder>/gallery.png");
  // The parser fills these fields through references after this function has returned. The
  // callback's copy of the pointer keeps them alive until the request runs.
  auto options = std::make_shared<GalleryOptions>();
  command->add_option("--out", options->out, "Folder for gallery.png; missing folders are created")
      ->type_name("FOLDER")
      ->required();
  command
      ->add_option("--os", options->drawing.os, "System version, e.g. 16.4 (default: the newest)")
      ->type_name("VERSION");
  command
      ->add_option("--device", options->drawing.device,
                   "Screen size in points of the phone: " + knownDeviceNames() +
                       " (default: " + options->drawing.device + ")")
      ->type_name("NAME");
  addScaleOption(*command, options->drawing.scale, "Pixels per point");
  // The widget is captured by reference, so it must outlive the returned request.
  return {command,
          [&widget, options](std::ostream& out) { return answerGallery(widget, *options, out); }};
}

}  // namespace widgetkit::host
