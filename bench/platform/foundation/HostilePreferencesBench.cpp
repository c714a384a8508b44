// The cost of reading preferences files made to be as slow or as large as their size allows:
// in process, opening the suite's defaults (the whole read of the file), with the most heap it
// took; and as a user pays it, one `pallowyn snapshot` process on the file, with its peak
// resident memory. Each must stay well under a second. Compare within one run: the machine is
// shared.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VelchoresWidgetGroup.h"
#include "foundation/UserDefaults.h"
#include "support/ChildProcess.h"
#include "support/HeapPeak.h"
#include "support/HostilePreferences.h"
#include "support/PreferencesFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

struct HostileFile {
  const char* name;
  std::function<std::string()> bytes;
};

const HostileFile files[] = {
    {"binary array of 200,000 references to one object",
     [] { return testsupport::binaryArrayOfOneObject(200'000); }},
    {"binary array of 1,000 references to a text of 100 KB",
     [] { return testsupport::binaryArrayOfOneObject(1'000, std::string(100'000, 'x')); }},
    {"XML dictionary of 200,000 keys", [] { return testsupport::xmlDictionaryOfKeys(200'000); }},
    {"XML file of 2,000,000 empty elements",
     [] { return testsupport::xmlArrayOfEmptyElements(2'000'000); }},
    {"trailer claiming 10^7 objects over 3 real ones",
     [] { return testsupport::binaryClaimingObjects(10'000'000); }},
    {"XML text of 200,000 entity references",
     [] { return testsupport::xmlTextOfEntityReferences(200'000); }},
    {"XML dictionary of 40,000 colliding keys",
     [] { return testsupport::xmlDictionaryOfCollidingKeys(40'000); }},
    // The largest of each kind that is still read.
    {"binary array of 999,990 references to one object",
     [] { return testsupport::binaryArrayOfOneObject(999'990); }},
    {"binary array of 670 references to a text of 100 KB",
     [] { return testsupport::binaryArrayOfOneObject(670, std::string(100'000, 'x')); }},
    {"XML file of 999,990 empty elements",
     [] { return testsupport::xmlArrayOfEmptyElements(999'990); }},
    {"XML dictionary of 5,000 keys", [] { return testsupport::xmlDictionaryOfKeys(5'000); }},
    {"XML dictionary of 4,000 colliding keys",
     [] { return testsupport::xmlDictionaryOfCollidingKeys(4'000); }},
    {"XML text of 29,000 entity references",
     [] { return testsupport::xmlTextOfEntityReferences(29'000); }},
};

// The file as the app group's preferences, the group container pointing at it.
struct Installed {
  explicit Installed(const std::string& bytes)
      : size(bytes.size()), place("PALLOWYN_GROUP_CONTAINER", directory.path().string()) {
    testsupport::writePreferencesBytes(directory.path(), VelchoresWidgetGroup::suiteName, bytes);
  }
  std::size_t size;
  testsupport::TemporaryDirectory directory;
  testsupport::ScopedEnvironment place;
};

bool readsAsSnapshot() {
  const auto defaults = foundation::UserDefaults::withSuiteName(VelchoresWidgetGroup::suiteName);
  return defaults && defaults->object(VelchoresWidgetGroup::totalKey).has_value();
}

void BM_ReadHostileFile(benchmark::State& state) {
  const HostileFile& file = files[state.range(0)];
  const Installed installed(file.bytes());
  bool read = false;
  const auto peak = testsupport::peakHeapDuring([&] { read = readsAsSnapshot(); });
  for (auto _ : state) benchmark::DoNotOptimize(readsAsSnapshot());
  state.SetLabel(std::string(file.name) + (read ? ": read" : ": no data"));
  state.counters["file_MB"] = double(installed.size) / 1e6;
  if (peak) state.counters["peak_heap_MiB"] = double(*peak) / (1024 * 1024);
}

void BM_SnapshotProcessOnHostileFile(benchmark::State& state) {
  const HostileFile& file = files[state.range(0)];
  const Installed installed(file.bytes());
  long peakKiB = 0;
  for (auto _ : state) {
    // One `pallowyn snapshot` with our environment (the container included).
    const benchsupport::FinishedProcess finished =
        benchsupport::runProcess({PALLOWYN_EXECUTABLE, "snapshot"}, {}, "/dev/null");
    if (!finished.succeeded) {
      state.SkipWithError("pallowyn snapshot failed");
      return;
    }
    state.SetIterationTime(finished.seconds);
    peakKiB = std::max(peakKiB, finished.peakKiB);
  }
  state.SetLabel(file.name);
  state.counters["peak_RSS_MiB"] = double(peakKiB) / 1024;
}

void eachFile(benchmark::internal::Benchmark* benchmark) {
  for (std::size_t i = 0; i < std::size(files); ++i) benchmark->Arg(std::int64_t(i));
}

}  // namespace

BENCHMARK(BM_SnapshotProcessOnHostileFile)
    ->Apply(eachFile)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHostileFile)->Apply(eachFile)->Unit(benchmark::kMillisecond);

