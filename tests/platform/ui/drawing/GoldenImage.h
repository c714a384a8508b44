#pragma once

#include <gtest/gtest.h>

#include <string>

#include "render/cairo/RasterImage.h"

namespace ui::testing {

// Compares `image` with the committed picture goldens/<name>.png. Pixels may differ by a small
// amount (antialiasing of other library builds); a few may differ more. On a mismatch it
// writes <name>.new.png and <name>.diff.png (differing pixels in red over a faint copy of the
// golden) into the build's golden-output folder. With PALLOWYN_ACCEPT_GOLDENS=1 the image
// replaces the golden instead: look at it before committing it.
::testing::AssertionResult matchesGolden(const std::string& name, const RasterImage& image);

}  // namespace ui::testing
