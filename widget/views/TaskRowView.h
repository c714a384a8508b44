#pragma once

#include <string>

#include "UI.h"
#include "model/VelchoreItem.h"

// One row of the medium and large task lists. For the views' own use: nothing outside
// widget/views draws rows.
namespace views {

struct TaskRowView {
  std::string title;  // as stored: not trimmed, never a localisation key
  bool done = false;

  ui::View body() const;
};

// Exactly three items: the check symbol, the title, the spacer.
ui::View taskRowItems(const std::string& title, bool done);

// The title with the text's own font and colour; a done title is struck through by an
// attribute of the text, in its own colour.
ui::Text taskTitleText(const std::string& title, bool done);

// The lists' row closure. The position only identifies the row; it is not drawn.
TaskRowView taskRowContent(const ui::EnumeratedElement<VelchoreItem>& element);

}  // namespace views
