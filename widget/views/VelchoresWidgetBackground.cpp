/*
 * Paints the widget's backdrop: backgroundColors picks three stops by colour scheme, and body runs
 * them from the top leading to the bottom trailing corner.
 */
#include "views/VelchoresWidgetBackground.h"

std::vector<ui::Color> VelchoresWidgetBackground::backgroundColors() const {
  if (*colorScheme == ui::ColorScheme::dark)
    return {ui::Color::sRGB(0.13, 0.11, 0.15, 1), ui::Color::sRGB(0.09, 0.08, 0.11, 1),
            ui::Color::sRGB(0.16, 0.10, 0.14, 1).opacity(0.92)};
  // Serves every scheme but dark; its last stop is far more see-through, 0.45 against 0.92.
  return {ui::Color::sRGB(0.99, 0.93, 0.94, 1), ui::Color::sRGB(0.98, 0.88, 0.90, 1),
          ui::Color::sRGB(0.94, 0.84, 0.92, 1).opacity(0.45)};
}

ui::View VelchoresWidgetBackground::body() const {
  return ui::LinearGradient(ui::Gradient{backgroundColors()}, ui::UnitPoint::topLeading,
                            ui::UnitPoint::bottomTrailing);
}
