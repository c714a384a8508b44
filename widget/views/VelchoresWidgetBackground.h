#pragma once

#include <tuple>
#include <vector>

#include "UI.h"

// The diagonal gradient behind the whole widget. Made without arguments; it reads the colour
// scheme of the place where it is shown and adds no frame or padding of its own.
struct VelchoresWidgetBackground {
  ui::Environment<ui::ColorSchemeKey> colorScheme;

  // Three stops, first to last; only the last is translucent.
  std::vector<ui::Color> backgroundColors() const;
  ui::View body() const;

  auto environmentProperties() { return std::tie(colorScheme); }
};
