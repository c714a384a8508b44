/*
 * Builds the blocks for a finished day and for one not yet begun: a title over a subtitle,
 * followed by a check badge or a sun. The two blocks return loose elements without a stack of
 * their own, so the caller's HStack sets their spacing and alignment. The title block also serves
 * the vacation and no-tasks panels by itself. It takes the spare width, which pushes the badge or
 * sun to the trailing side.
 */
#include "views/Palette.h"
#include "views/VelchoresWidgetEntryView.h"

using ui::Font;

ui::View VelchoresWidgetEntryView::titleBlock(const std::string& title, Font titleFont,
                                              ui::Color titleColor, const std::string& subtitle,
                                              Font subtitleFont) const {
  // No line limits: both texts take every line they need at the width they get.
  return ui::VStack(
             ui::HorizontalAlignment::leading, 6,
             {
                 ui::Text(title).font(titleFont).foregroundStyle(titleColor).fixedSize(false, true),
                 ui::Text(subtitle)
                     .font(subtitleFont)
                     .foregroundStyle(ui::ShapeStyle::secondary)
                     .fixedSize(false, true),
             })
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
}

ui::View VelchoresWidgetEntryView::allDoneBlock(double badgeSize, double badgeStrokeBase,
                                                Font titleFont, Font subtitleFont) const {
  // The badge comes as three loose elements, so the ZStack is what lays them over each other;
  // directly in the caller's HStack they would stand side by side.
  return ui::TupleView({
      titleBlock(entry.labels.allDoneTitle, titleFont.weight(Font::Weight::bold),
                 ui::Color::primary, entry.labels.allDoneSubtitle, subtitleFont),
      ui::ZStack(ui::Alignment::center, {checkBadge(badgeSize, badgeStrokeBase)}),
  });
}

ui::View VelchoresWidgetEntryView::notStartedBlock(double iconSize, Font titleFont,
                                                   Font subtitleFont) const {
  // Palette rendering colours the symbol's layers separately, hence the two styles.
  return ui::TupleView({
      titleBlock(entry.labels.notStartedTitle, titleFont.weight(Font::Weight::bold),
                 ui::Color::primary, entry.labels.notStartedSubtitle, subtitleFont),
      // The sun of the state art, but visible to accessibility and at its own width.
      ui::Image::systemName("sun.horizon.fill")
          .font(Font::system(iconSize, Font::Weight::regular, Font::Design::default_))
          .symbolRenderingMode(ui::SymbolRenderingMode::palette)
          .foregroundStyle(ui::Color::orange.opacity(0.95),
                           palette::accent(*colorScheme).opacity(0.35)),
  });
}

ui::View VelchoresWidgetEntryView::checkBadge(double size, double strokeBase) const {
  // Disc and ring share this frame so that their edges coincide.
  const ui::FrameOptions square{.width = size, .height = size, .alignment = ui::Alignment::center};
  // Listed back to front: disc, ring, checkmark. With size 72 and stroke base 6 the line is 6 *
  // 0.35 = 2.1 points wide and the checkmark's font 72 * 0.34 = 24.48 points.
  return ui::TupleView({
      ui::Circle().fill(palette::teal()).frame(square),
      // A centred stroke: half of the line lies over the disc's edge, half outside it.
      ui::Circle()
          .stroke(ui::Color::white.opacity(isDark() ? 0.22 : 0.35),
                  ui::StrokeStyle{.lineWidth = strokeBase * 0.35})
          .frame(square),
      ui::Image::systemName("checkmark")
          .font(Font::system(size * 0.34, Font::Weight::bold, Font::Design::default_))
          .foregroundStyle(ui::Color::white),
  });
}
