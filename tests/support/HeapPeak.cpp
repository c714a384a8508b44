#include "support/HeapPeak.h"

#include <atomic>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define PALLOWYN_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PALLOWYN_SANITIZER_ALLOCATOR 1
#endif

#ifdef PALLOWYN_SANITIZER_ALLOCATOR
// The sanitizer runtimes' allocator interface (GCC ships the runtime but not this header).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                              void (*)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void*);
int __sanitizer_get_ownership(const volatile void*);
}
#else
#include <malloc.h>

#include <cerrno>
#endif

namespace {

// Live bytes, and the most of them since the last reset. Lock-free: the allocator calls in here.
// Signed: under a sanitizer, blocks made before the hooks went in are freed uncounted.
std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> highest{0};

void added(std::size_t size) {
  const std::int64_t now =
      live.fetch_add(std::int64_t(size), std::memory_order_relaxed) + std::int64_t(size);
  std::int64_t seen = highest.load(std::memory_order_relaxed);
  while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void removed(std::size_t size) {
  live.fetch_sub(std::int64_t(size), std::memory_order_relaxed);
}

#ifdef PALLOWYN_SANITIZER_ALLOCATOR

void onMalloc(const volatile void* block, std::size_t) {
  added(__sanitizer_get_allocated_size(block));
}

void onFree(const volatile void* block) {
  if (block && __sanitizer_get_ownership(block)) {
    removed(__sanitizer_get_allocated_size(block));
  }
}

// Blocks made before the hooks went in are freed later without having been counted, so live
// drifts below the truth; a peak is a difference within one call, which that drift hardly moves.
bool countingInstalled() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
  return installed;
}

#else

bool countingInstalled() {
  return true;
}

#endif

}  // namespace

#ifndef PALLOWYN_SANITIZER_ALLOCATOR

// The C library's allocator under its other names, counted by usable size, which is what free
// gives back.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void* __libc_valloc(std::size_t);
void* __libc_pvalloc(std::size_t);
void __libc_free(void*);
}

namespace {
void* counted(void* block) {
  if (block) added(malloc_usable_size(block));
  return block;
}
}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  return counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
  return counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
  const std::size_t before = block ? malloc_usable_size(block) : 0;
  void* moved = __libc_realloc(block, size);
  if (moved || size == 0) removed(before);
  return counted(moved);
}

void free(void* block) {
  if (!block) return;
  removed(malloc_usable_size(block));
  __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) {
  return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* block = counted(__libc_memalign(alignment, size));
  if (!block && size != 0) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(std::size_t size) {
  return counted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) {
  return counted(__libc_pvalloc(size));
}
}

#endif

namespace testsupport {

std::optional<std::size_t> peakHeapDuring(const std::function<void()>& work) {
  if (!countingInstalled()) return std::nullopt;
  const std::int64_t before = live.load();
  highest.store(before);
  work();
  const std::int64_t peak = highest.load();
  return peak > before ? std::size_t(peak - before) : 0;
}

}  // namespace testsupport
