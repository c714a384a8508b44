#include "widgetkit/host/ProcessMemory.h"

#include <malloc.h>

namespace widgetkit::host {

void keepFreedMemoryForReuse() {
  // 32 MiB is the highest threshold glibc takes; larger blocks are still mapped on their own.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  // A request's peak is what it holds at once; memory freed at the top of the heap is kept.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

}  // namespace widgetkit::host
