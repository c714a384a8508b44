#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace testsupport {

// The most heap memory the process held at once while `work` ran, beyond what it held when
// `work` began, as the allocator counts it (bytes of live blocks). nullopt where no count can be
// kept; callers skip their memory checks then.
//
// Linking this in makes the process count every allocation: in a plain build it stands in for
// malloc and its kin (forwarding to the C library's own); under a sanitizer, whose allocator
// replaces malloc, it uses the sanitizer's allocation hooks instead.
std::optional<std::size_t> peakHeapDuring(const std::function<void()>& work);

}  // namespace testsupport
