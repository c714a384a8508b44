#include "views/Palette.h"
#include "views/VelchoresWidgetEntryView.h"

using ui::Font;

ui::View VelchoresWidgetEntryView::stateArt(double size) const {
  return ui::Image::systemName("sun.horizon.fill")
      .font(Font::system(size, Font::Weight::regular, Font::Design::default_))
      .symbolRenderingMode(ui::SymbolRenderingMode::palette)
      .foregroundStyle(ui::Color::orange.opacity(0.95), palette::accent(*colorScheme).opacity(0.35))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center})
      .accessibilityHidden(true);
}

// Contract: two levels of nothing that stay distinct. The outer one (no fresh data: noData,
// stale) is an absent optional; the inner one (fresh data, but neither vacation nor an empty
// schedule) is a present optional holding an absent one. Branch 0 is vacation, 1 nothing
// scheduled; the tests are those of the display state, in its order.
ui::View VelchoresWidgetEntryView::stateIcon(Font font) const {
  return ui::ifThen(entry.hasData && entry.isFresh, [&] {
    return ui::ifThen(entry.vacationMode || entry.total == 0, [&] {
      return ui::ifElse(
          entry.vacationMode,
          [&] {
            return ui::Image::systemName("beach.umbrella.fill")
                .font(font)
                .foregroundStyle(palette::sky())
                .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center});
          },
          [&] {
            return ui::Image::systemName("calendar.badge.minus")
                .font(font)
                .foregroundStyle(palette::teal())
                .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::center});
          });
    });
  });
}

ui::View VelchoresWidgetEntryView::largeStateIcon() const {
  return stateIcon(Font::system(44, Font::Weight::regular, Font::Design::default_));
}

ui::Text VelchoresWidgetEntryView::headerTitle() const {
  return ui::Text(entry.labels.today);
}

ui::Image VelchoresWidgetEntryView::headerIcon() const {
  return ui::Image::systemName("calendar");
}
