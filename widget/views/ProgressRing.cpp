#include "views/Palette.h"
#include "views/VelchoresWidgetEntryView.h"

using ui::Font;

// The fraction reaches the trim unclamped: above 1 the arc simply wraps past the start.
ui::View VelchoresWidgetEntryView::progressRing(double lineWidth, double diameter,
                                                double fraction) const {
  const ui::FrameOptions square{
      .width = diameter, .height = diameter, .alignment = ui::Alignment::center};
  return ui::TupleView({
      ui::Circle()
          .stroke(ui::Color::white.opacity(isDark() ? 0.18 : 0.55),
                  ui::StrokeStyle{.lineWidth = lineWidth})
          .frame(square),
      ui::Circle()
          .trim(0, fraction)
          .stroke(palette::teal(),
                  ui::StrokeStyle{.lineWidth = lineWidth, .lineCap = ui::LineCap::round})
          .frame(square)
          // The circle starts at its rightmost point; a quarter turn back starts it at the top.
          .rotationEffect(ui::Angle{-1.5707963267948966}, ui::UnitPoint::center),
      ui::VStack(ui::HorizontalAlignment::center, 0, {ringCentreLabel(diameter)}),
  });
}

ui::View VelchoresWidgetEntryView::ringCentreLabel(double diameter) const {
  return ui::TupleView({
      // Through the string table as "%lld"; without an entry it shows as a plain integer.
      ui::Text(ui::LocalizedStringKey::interpolating("", entry.done, ""))
          .font(Font::system(diameter * 0.26, Font::Weight::bold, Font::Design::rounded))
          .foregroundStyle(ui::ShapeStyle::primary),
      ui::Text(entry.labels.doneLabel)
          .font(Font::system(diameter * 0.14, Font::Weight::regular, Font::Design::rounded))
          .foregroundStyle(ui::ShapeStyle::secondary),
  });
}
