// The entry of the benchmarks that run the extension's code in process. They run it with the
// allocator settings of the host's own process, so that they measure what a request's process
// does rather than glibc's defaults, under which a loop that frees its large blocks maps them
// afresh in every iteration.
#include <benchmark/benchmark.h>

#include "widgetkit/host/ProcessMemory.h"

int main(int argc, char** argv) {
  widgetkit::host::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
