/*
 * Draws one task row. taskRowContent copies the title and done flag out of a list element into a
 * TaskRowView, whose body lays out the items from taskRowItems; the done flag alone decides
 * symbol, colours, weight and strikethrough.
 */
#include "views/TaskRowView.h"

#include "views/Palette.h"

namespace views {

using ui::Font;

// Baseline alignment keeps the symbol beside the first line when a title wraps to two.
ui::View TaskRowView::body() const {
  return ui::HStack(ui::VerticalAlignment::firstTextBaseline, 8, {taskRowItems(title, done)});
}

ui::View taskRowItems(const std::string& title, bool done) {
  return ui::TupleView({
      ui::Image::systemName(done ? "checkmark.circle.fill" : "circle")
          .font(Font::caption.weight(Font::Weight::semibold))
          .foregroundStyle(done ? palette::teal() : ui::Color::secondary.opacity(0.85))
          // One column width for both symbols keeps the titles aligned.
          .frame({.width = 16, .alignment = ui::Alignment::center}),
      taskTitleText(title, done)
          .lineLimit(2)
          .multilineTextAlignment(ui::TextAlignment::leading)
          .fixedSize(false, true),
      ui::Spacer(0),
  });
}

ui::Text taskTitleText(const std::string& title, bool done) {
  if (done) {
    // The strikethrough travels inside the string's attributes, which lets its line have a colour
    // slightly fainter than the text.
    ui::AttributedString struck(title, ui::AttributeContainer{});
    struck.attributes.strikethroughStyle = ui::Text::LineStyle{
        .pattern = ui::Text::LineStyle::Pattern::solid, .color = ui::Color::secondary.opacity(0.9)};
    return ui::Text(struck)
        .font(Font::caption.weight(Font::Weight::regular))
        .foregroundColor(ui::Color::secondary);
  }
  return ui::Text(title)
      .font(Font::caption.weight(Font::Weight::medium))
      .foregroundColor(ui::Color::primary);
}

// The outer element is the position wrapper's field; title and done belong to the item inside it.
TaskRowView taskRowContent(const ui::EnumeratedElement<VelchoreItem>& element) {
  return TaskRowView{element.element.title, element.element.done};
}

}  // namespace views
