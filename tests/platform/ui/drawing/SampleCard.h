#pragma once

#include "view/View.h"

namespace ui::testing {

// A card of the widget's size and make-up, built from framework views only: a header label,
// a count over a caption, a progress bar, a ring with a trimmed arc, task rows of a symbol
// and a wrapping title, a chip, on a gradient for the scheme. About 60 views with a dozen
// texts.
View sampleCard(ColorScheme scheme = ColorScheme::light);

}  // namespace ui::testing
