/*
 * Adds the render sub-command and answers it: plan, draw, write, report. The options are filled in
 * by the parse and planned only when the answer runs. Each planned picture is drawn in memory
 * first and leaves behind closures that can write its image and tree. These all go to
 * writeAllOrNone in one call, and the JSON report is printed only after that has succeeded.
 * Whatever goes wrong with options or outputs is thrown as UsageError, which runHost turns into a
 * message and the usage status.
 */
#include <map>
#include <memory>

#include "layout/LayoutTreeJSON.h"
#include "text/PangoTextMeasurer.h"
#include "widgetkit/host/FamilyNames.h"
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/OutputFiles.h"
#include "widgetkit/host/PictureFiles.h"
#include "widgetkit/host/RenderPlan.h"
#include "widgetkit/host/Requests.h"
#include "widgetkit/host/WidgetRendering.h"

namespace widgetkit::host {

namespace {

// Runs before the provider is asked or anything is drawn, so a bad output path is reported without
// that work. writeAllOrNone tests each path again just before writing, since the folders may have
// changed in between.
void checkWritable(const RenderPlan& plan) {
  for (const PlannedPicture& picture : plan.pictures)
    for (const auto& path : {picture.image, picture.tree})
      if (path)
        if (std::optional<std::string> reason = unwritableReason(*path))
          throw UsageError("cannot write \"" + path->string() + "\": " + *reason);
}

// Describes one picture for the report. The image and tree keys appear only when those outputs
// were planned, so a reader must not expect both. The object is ordered, so keys print in the
// order they are set here.
nlohmann::ordered_json pictureJSON(const PlannedPicture& picture, const DrawnWidget& drawn) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["family"] = commandLineName(picture.family);
  json["scheme"] = schemeName(picture.scheme);
  json["size"] = {{"width", drawn.picture.size.width}, {"height", drawn.picture.size.height}};
  if (picture.image) json["image"] = picture.image->string();
  if (picture.tree) json["tree"] = picture.tree->string();
  return json;
}

int answerRender(const HostedWidget& widget, const RenderPlan& plan, std::ostream& out) {
  checkWritable(plan);
  announceSystemVersion(plan.os);
  // Text is drawn with the fonts it was measured with, so every line stays where layout put it.
  const ui::FontLibrary fonts = ui::FontLibrary::standard();
  const ui::PangoTextMeasurer measurer(fonts);
  const ui::LocalizeFunction localize = bundleLocalization(foundation::Bundle::main());

  // The provider is asked once per family; each scheme draws that family's entry.
  std::map<WidgetFamily, HostedEntry> entries;
  // Collects the writes without doing them. No file is touched inside the loop, so an exception
  // from the provider or the drawing leaves the disk as it was.
  std::vector<PendingFile> files;
  nlohmann::ordered_json pictures = nlohmann::ordered_json::array();
  for (const PlannedPicture& picture : plan.pictures) {
    auto found = entries.find(picture.family);
    // With three families in two schemes the loop runs six times but asks the provider three
    // times. Both schemes of a family thus show the same entry, even if the provider would answer
    // differently the second time.
    if (found == entries.end())
      found = entries
                  .emplace(picture.family,
                           requestedEntry(widget, plan.request,
                                          drawingContext(picture.family, plan.device, false)))
                  .first;
    // Shared because the image and the tree closure both need the drawing after this turn of the
    // loop has ended; it is freed when the last closure goes.
    auto drawn = std::make_shared<const DrawnWidget>(drawEntry(
        found->second, picture.family, picture.scheme, plan.device, plan.os, measurer, localize));
    // The closure refers to the local fonts, so it must run before this function returns, as it
    // does in writeAllOrNone below. Format and scale are copied.
    if (picture.image)
      files.push_back({*picture.image, [drawn, &fonts, format = plan.format,
                                        scale = plan.scale](foundation::TemporaryFile& file) {
                         return writePicture(drawn->picture, format, scale, file, fonts);
                       }});
    // The tree is turned into JSON only when the file is written, from the same drawing as the
    // picture, so the two agree.
    if (picture.tree)
      files.push_back({*picture.tree, [drawn](foundation::TemporaryFile& file) {
                         return writeTextFile(file,
                                              printedDocument(ui::layoutTreeJSON(drawn->content)));
                       }});
    pictures.push_back(pictureJSON(picture, *drawn));
  }
  // Throwing here keeps the report off standard output, so a printed report means that every file
  // is in place.
  if (std::optional<std::string> failure = writeAllOrNone(files)) throw UsageError(*failure);

  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  report["request"] = requestName(plan.request);
  report["device"] = plan.device.name;
  report["os"] = versionText(plan.os);
  report["scale"] = plan.scale;
  report["pictures"] = std::move(pictures);
  out << printedDocument(report);
  return 0;
}

}  // namespace

Request installRenderRequest(CLI::App& app, const HostedWidget& widget) {
  CLI::App* command =
      app.add_subcommand("render", "Draw the entry of a request as the home screen shows it");
  // CLI11 keeps references to these fields and fills them during the parse, after this function
  // has returned. The answer's copy of the pointer keeps them alive. The help texts below read the
  // defaults from the same object, so the two cannot drift apart.
  auto options = std::make_shared<RenderOptions>();
  command
      ->add_option("--request", options->request,
                   "Entry to draw (default: " + options->request + ")")
      ->type_name("placeholder|snapshot|timeline");
  command
      ->add_option(
          "--family", options->family,
          "Widget family; all draws each family the home screen has a place for (default: " +
              options->family + ")")
      ->type_name(familyChoices(widget.families));
  // The type name is only a label in the help. An unknown scheme gets through the parse and is
  // refused by planRender, as are unknown requests, families and devices.
  command
      ->add_option("--scheme", options->scheme, "Colour scheme (default: " + options->scheme + ")")
      ->type_name("light|dark|all");
  command
      ->add_option("--os", options->os,
                   "System version, e.g. 16.4; from 17.0 on the widget gets a container "
                   "background and content margins (default: the newest, " +
                       versionText(newestOperatingSystemVersion) + ")")
      ->type_name("VERSION");
  command
      ->add_option("--device", options->device,
                   "Screen size in points of the phone: " + knownDeviceNames() +
                       " (default: " + options->device + ")")
      ->type_name("NAME");
  addScaleOption(*command, options->scale, "Pixels per point of a PNG");
  command
      ->add_option("--out", options->out,
                   "The picture: a .png or .svg file; a folder of <family>-<scheme>.png when "
                   "--family or --scheme is all. Missing folders are created.")
      ->type_name("FILE.png|FILE.svg|FOLDER");
  command
      ->add_option("--tree", options->tree,
                   "The laid-out tree as JSON: a file; a folder of <family>-<scheme>.json when "
                   "--family or --scheme is all. Missing folders are created.")
      ->type_name("FILE.json|FOLDER");
  return {command, [&widget, options](std::ostream& out) {
            // Planning waits until now because the options hold only their defaults while the
            // command is being installed.
            std::variant<RenderPlan, PlanError> plan = planRender(*options, widget.families);
            if (const PlanError* error = std::get_if<PlanError>(&plan))
              throw UsageError(error->message);
            return answerRender(widget, std::get<RenderPlan>(plan), out);
          }};
}

}  // namespace widgetkit::host
