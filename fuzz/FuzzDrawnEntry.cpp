// An entry with fuzzed counters, flags, task titles and labels, drawn in all three families as
// the host draws it: the content closure, the home-screen surface, real text and Cairo.
#include <cairo.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "VelchoresWidget.h"
#include "model/VelchoresEntry+Description.h"
#include "render/cairo/CairoCanvas.h"
#include "support/RequiredLabelTexts.h"
#include "text/PangoTextMeasurer.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetDrawing.h"

namespace {

using widgetkit::WidgetFamily;

// Texts from the snapshot have been through the JSON decoder, so they are always UTF-8: keep
// the well-formed sequences of the fuzzed bytes and drop the rest.
std::string wellFormedUtf8(const std::string& bytes) {
  std::string kept;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    bool valid = length != 0 && i + length <= bytes.size();
    std::uint32_t scalar = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      scalar = (scalar << 6) | (next & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && scalar >= smallest[length] && scalar <= 0x10FFFF &&
            !(scalar >= 0xD800 && scalar <= 0xDFFF);
    if (valid) kept.append(bytes, i, length);
    i += valid ? length : 1;
  }
  return kept;
}

std::string text(FuzzedDataProvider& data) {
  return wellFormedUtf8(data.ConsumeRandomLengthString(256));
}

VelchoresEntry fuzzedEntry(FuzzedDataProvider& data) {
  VelchoresEntry entry;
  entry.hasData = data.ConsumeBool();
  entry.isFresh = data.ConsumeBool();
  entry.vacationMode = data.ConsumeBool();
  // Loaded entries never hold a negative total or done count; the to-do count may be anything.
  entry.todo = data.ConsumeIntegral<std::int64_t>();
  entry.total = data.ConsumeIntegralInRange<std::int64_t>(0, INT64_MAX);
  entry.done = data.ConsumeIntegralInRange<std::int64_t>(0, INT64_MAX);
  if (data.ConsumeBool()) {  // small counts reach the states that big ones skip
    entry.todo %= 12;
    entry.total %= 12;
    entry.done %= 12;
  }
  TodayWidgetLabels& labels = entry.labels;
  for (std::string* field : testsupport::requiredLabelTexts(labels))
    if (data.ConsumeBool()) *field = text(data);
  if (data.ConsumeBool())
    labels.moreTasksFmt = data.ConsumeBool() ? std::optional(text(data)) : std::nullopt;
  if (data.ConsumeBool()) labels.estimateChip = text(data);
  const int taskCount = data.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < taskCount; ++i) {
    const bool done = data.ConsumeBool();
    entry.tasks.emplace_back(text(data), done);
  }
  return entry;
}

bool finite(const ui::Rect& rect) {
  return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) &&
         std::isfinite(rect.size.width) && std::isfinite(rect.size.height);
}

void checkPicture(const ui::DisplayList& list) {
  int depth = 0;
  for (const ui::DisplayCommand& command : list.commands) {
    if (std::holds_alternative<ui::Save>(command)) ++depth;
    if (std::holds_alternative<ui::Restore>(command)) fuzzCheck(--depth >= 0, "restore unsaved");
    if (const auto* text = std::get_if<ui::DrawText>(&command))
      fuzzCheck(finite(text->frame), "a text laid out at no finite place");
  }
  fuzzCheck(depth == 0, "a save without its restore");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Measuring and drawing must share one font library; it is made once, as the host does.
  static const ui::PangoTextMeasurer measurer;
  FuzzedDataProvider data(bytes, size);
  const ui::ColorScheme scheme =
      data.ConsumeBool() ? ui::ColorScheme::dark : ui::ColorScheme::light;
  // The system version reaches the root view through the environment, as the host sets it.
  const bool containerBackground = data.ConsumeBool();
  setenv("PALLOWYN_OS_VERSION", containerBackground ? "17.0" : "16.4", 1);
  const widgetkit::OperatingSystemVersion os = containerBackground
                                                   ? widgetkit::containerBackgroundVersion
                                                   : widgetkit::OperatingSystemVersion{16, 4, 0};
  const widgetkit::host::HostedEntry hosted =
      widgetkit::host::hostedEntry(fuzzedEntry(data), VelchoresWidget().body().content());

  for (WidgetFamily family :
       {WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge}) {
    const ui::Size size = *widgetkit::defaultDevice().widgetSize(family);
    const widgetkit::DrawnWidget drawn =
        widgetkit::drawWidget(hosted.content(), widgetkit::homeScreenSurface(size, os),
                              widgetkit::widgetEnvironment(family, scheme), measurer, {});
    checkPicture(drawn.picture);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.width)),
                                   static_cast<int>(std::ceil(size.height))),
        &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                                &cairo_destroy);
    {
      ui::CairoCanvas canvas(cr.get(), measurer.fonts());
      ui::replay(drawn.picture, canvas);
    }
    fuzzCheck(cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS, "cairo gave up on the picture");
  }
  return 0;
}
