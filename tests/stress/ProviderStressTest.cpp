// Many host threads ask the provider for entries, print and draw them while the app keeps
// rewriting its snapshot.
#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "Provider.h"
#include "SnapshotContainer.h"
#include "SnapshotVersion.h"
#include "VelchoresWidget.h"
#include "model/VelchoresEntry+Description.h"
#include "render/cairo/CairoCanvas.h"
#include "support/PreferencesFile.h"
#include "text/PangoTextMeasurer.h"
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetDrawing.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int readerCount = 32;
constexpr std::int64_t lastVersion = 400;
// Bounds in time as well as in count, so that a slow build (ThreadSanitizer) stays quick.
constexpr auto writeBudget = std::chrono::seconds(2);
constexpr auto readBudget = std::chrono::seconds(4);
constexpr std::size_t problemsKept = 5;

const widgetkit::WidgetFamily families[] = {widgetkit::WidgetFamily::systemSmall,
                                            widgetkit::WidgetFamily::systemMedium,
                                            widgetkit::WidgetFamily::systemLarge};

// As the platform's preferences daemon does: never a half-written file, but a temporary file
// beside it that is renamed into place.
void writeAtomically(const std::filesystem::path& container, std::int64_t version) {
  const std::filesystem::path target =
      testsupport::preferencesPath(container, VelchoresWidgetGroup::suiteName);
  const std::filesystem::path temporary = target.string() + ".tmp";
  std::filesystem::create_directories(target.parent_path());
  const std::string bytes = testsupport::plistBytes(
      stresstest::snapshotVersion(version),
      version % 2 == 0 ? testsupport::PlistFormat::xml : testsupport::PlistFormat::binary);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::rename(temporary, target);
}

// Draws the entry as the host does, onto a picture in memory; a problem when the picture does
// not show the entry's own header text or Cairo gave up on it.
std::optional<std::string> drawingProblem(const VelchoresEntry& entry,
                                          widgetkit::WidgetFamily family,
                                          const ui::PangoTextMeasurer& measurer) {
  const ui::Size size = *widgetkit::defaultDevice().widgetSize(family);
  const widgetkit::DrawnWidget drawn = widgetkit::drawWidget(
      widgetkit::host::hostedEntry(entry, VelchoresWidget().body().content()).content(),
      widgetkit::homeScreenSurface(size, widgetkit::containerBackgroundVersion),
      widgetkit::widgetEnvironment(family, ui::ColorScheme::light), measurer, {});
  bool showsHeader = false;
  for (const ui::DisplayCommand& command : drawn.picture.commands)
    if (const auto* text = std::get_if<ui::DrawText>(&command))
      showsHeader = showsHeader || text->text == entry.labels.today;
  if (!showsHeader) return "a picture without its entry's header \"" + entry.labels.today + "\"";

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width),
                                 static_cast<int>(size.height)),
      &cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                              &cairo_destroy);
  {
    ui::CairoCanvas canvas(cr.get(), measurer.fonts());
    ui::replay(drawn.picture, canvas);
  }
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return "Cairo gave up on a picture";
  return std::nullopt;
}

// Prints the entry as the host's JSON requests do, streaming from it; a problem when the answer
// does not carry the entry's own total or is cut short.
std::optional<std::string> printingProblem(const VelchoresEntry& entry) {
  std::ostringstream out;
  widgetkit::host::printEntry(
      out, widgetkit::host::hostedEntry(entry, VelchoresWidget().body().content()));
  const std::string printed = out.str();
  if (printed.find("\"total\": " + std::to_string(entry.total) + ",\n") == std::string::npos ||
      !printed.ends_with("\n}\n"))
    return "a printed entry without its own total, or cut short";
  return std::nullopt;
}

struct ReaderResult {
  std::vector<std::string> problems;  // the first few
  std::set<std::int64_t> versionsSeen;
  int rounds = 0;

  void note(const std::optional<std::string>& problem) {
    if (problem && problems.size() < problemsKept) problems.push_back(*problem);
  }
  void check(const VelchoresEntry& entry, widgetkit::WidgetFamily family,
             const ui::PangoTextMeasurer& measurer) {
    note(stresstest::mismatchWithAnyVersion(entry, lastVersion));
    note(drawingProblem(entry, family, measurer));
    note(printingProblem(entry));
    versionsSeen.insert(entry.total);
  }
};

// One host thread: placeholder, snapshot and timeline requests in turn, each entry drawn, until
// the app is done writing (at least one round). A font library serves one thread at a time, so
// every thread has its own.
ReaderResult askUntilDone(const std::atomic<bool>& writerDone, std::atomic<int>& roundsDone,
                          Clock::time_point deadline) {
  const Provider provider;
  const ui::PangoTextMeasurer measurer;
  ReaderResult result;
  do {
    widgetkit::TimelineProviderContext context;
    context.family = families[result.rounds % 3];

    const VelchoresEntry sample = provider.placeholder(context);
    if (sample.total != 8 || sample.todo != 5 || sample.done != 3 || sample.tasks.size() != 3)
      result.note("the placeholder is not the sample entry");
    result.note(drawingProblem(sample, context.family, measurer));
    result.note(printingProblem(sample));

    int snapshots = 0;
    provider.getSnapshot(context, [&](VelchoresEntry entry) {
      ++snapshots;
      result.check(entry, context.family, measurer);
    });
    if (snapshots != 1) result.note("the snapshot completion ran " + std::to_string(snapshots));

    int timelines = 0;
    provider.getTimeline(context, [&](widgetkit::Timeline<VelchoresEntry> timeline) {
      ++timelines;
      if (timeline.entries.size() != 1) return result.note("a timeline without exactly one entry");
      result.check(timeline.entries.front(), context.family, measurer);
      const std::optional<foundation::Date> reload = timeline.policy.date();
      if (!reload || *reload <= timeline.entries.front().date)
        result.note("a reload date that is not after the entry");
    });
    if (timelines != 1) result.note("the timeline completion ran " + std::to_string(timelines));
    ++result.rounds;
    ++roundsDone;
  } while (!writerDone.load() && Clock::now() < deadline);
  return result;
}

TEST(ProviderStress, EveryEntryIsOneVersionOfTheSnapshotWhileTheAppRewritesIt) {
  widgettest::SnapshotContainer container;
  writeAtomically(container.path(), 1);

  std::atomic<bool> writerDone{false};
  std::atomic<int> readersStarted{0};
  std::atomic<int> roundsDone{0};
  std::vector<ReaderResult> results(readerCount);
  std::vector<std::thread> readers;
  const Clock::time_point readDeadline = Clock::now() + readBudget;
  for (int i = 0; i < readerCount; ++i)
    readers.emplace_back([&, i] {
      ++readersStarted;
      results[i] = askUntilDone(writerDone, roundsDone, readDeadline);
    });
  while (readersStarted.load() < readerCount) std::this_thread::yield();

  // The app rewrites the file, cycling through its versions, at least until every reader has
  // finished a round against the changing file, so that the readers really overlap the rewrites
  // however the threads are scheduled.
  std::int64_t written = 1;
  std::string writerError;
  try {
    const Clock::time_point writeDeadline = Clock::now() + writeBudget;
    while ((written < lastVersion || roundsDone.load() < readerCount) &&
           Clock::now() < writeDeadline)
      writeAtomically(container.path(), written++ % lastVersion + 1);
  } catch (const std::exception& error) {
    writerError = error.what();
  }
  writerDone = true;
  for (std::thread& reader : readers) reader.join();

  EXPECT_EQ(writerError, "");
  std::set<std::int64_t> versionsSeen;
  for (const ReaderResult& result : results) {
    EXPECT_THAT(result.problems, testing::IsEmpty());
    EXPECT_GE(result.rounds, 1);
    versionsSeen.insert(result.versionsSeen.begin(), result.versionsSeen.end());
  }
  // The readers really overlapped the rewrites.
  EXPECT_GE(versionsSeen.size(), 2u) << "versions written: " << written;
}

}  // namespace
