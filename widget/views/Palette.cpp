#include "views/Palette.h"

namespace palette {

ui::Color opaqueColor(double red, double green, double blue) {
  return ui::Color::sRGB(red, green, blue, 1);
}

// Function-local statics: initialised once, on first use, with the language's thread-safe
// guard; never changed afterwards, so reads need no lock. The widget's only shared state.
const ui::Color& rose() {
  static const ui::Color color = opaqueColor(0.86, 0.35, 0.42);
  return color;
}

const ui::Color& teal() {
  static const ui::Color color = opaqueColor(0.10, 0.73, 0.61);
  return color;
}

ui::Color pink() {
  return ui::Color::sRGB(0.96, 0.55, 0.62, 1);
}

ui::Color sky() {
  return ui::Color::sRGB(0.20, 0.65, 0.85, 1);
}

ui::Color accent(ui::ColorScheme colorScheme) {
  return colorScheme == ui::ColorScheme::dark ? pink() : rose();
}

}  // namespace palette
