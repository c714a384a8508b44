/*
 * Decides whether there is an estimate to show and draws it as a clock and a text in a translucent
 * capsule. Callers ask estimateChipText first and build the view only when it returns a value,
 * because the view itself does not test for blank text.
 */
#include "foundation/String.h"
#include "views/Palette.h"
#include "views/VelchoresWidgetEntryView.h"

std::optional<std::string> VelchoresWidgetEntryView::estimateChipText() const {
  if (!entry.labels.estimateChip) return std::nullopt;
  std::string trimmed = foundation::trimmingCharacters(
      *entry.labels.estimateChip, foundation::CharacterSet::whitespacesAndNewlines);
  // A blank label counts as absent, so no empty capsule appears: "  " gives nothing, while " 25
  // min " gives "25 min".
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

ui::View VelchoresWidgetEntryView::estimateChipView(const std::string& text, ui::Font font) const {
  const ui::Color fill = ui::Color::white.opacity(isDark() ? 0.14 : 0.5);
  const ui::Color border = ui::Color::white.opacity(isDark() ? 0.22 : 0.82);
  // No frame: the chip is its content plus the paddings, and the capsule takes that size.
  return ui::HStack(ui::VerticalAlignment::center, 4, {estimateChipContent(text, font)})
      .padding(ui::EdgeSet::horizontal, 9)
      .padding(ui::EdgeSet::vertical, 5)
      .background(
          ui::Alignment::center,
          ui::Capsule(ui::RoundedCornerStyle::continuous)
              .fill(fill)
              .overlay(ui::Alignment::center,
                       ui::Capsule(ui::RoundedCornerStyle::continuous).strokeBorder(border, 0.5)));
}

ui::View VelchoresWidgetEntryView::estimateChipContent(const std::string& text,
                                                       ui::Font font) const {
  // Loose elements again: the HStack in estimateChipView puts the 4 points between them. Both take
  // the same font, so the clock scales with the text.
  return ui::TupleView({
      ui::Image::systemName("clock").font(font).foregroundStyle(palette::teal()),
      ui::Text(text).font(font).foregroundStyle(palette::accent(*colorScheme)),
  });
}
