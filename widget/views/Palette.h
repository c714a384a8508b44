#pragma once

#include "values/Color.h"

// The widget's own colours. Translucency is applied where a colour is used (`opacity`), never
// stored here: every palette colour is opaque.
namespace palette {

// sRGB at opacity 1: the one maker of the shared colours.
ui::Color opaqueColor(double red, double green, double blue);

// Made once per process, on first read (safe from several threads at once), then shared.
const ui::Color& rose();
const ui::Color& teal();

// Made afresh at each use.
ui::Color pink();
ui::Color sky();

// Pink in the dark scheme, rose in every other; views reach rose and pink only through this.
ui::Color accent(ui::ColorScheme colorScheme);

}  // namespace palette
