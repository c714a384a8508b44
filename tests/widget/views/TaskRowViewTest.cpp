/*
 * Checks a task row from its input to its printed body: the row is made from an enumerated task,
 * and its title becomes plain text when open or attributed text when done. The done flag decides
 * the symbol, the colours, the font weight and the strikethrough together.
 */
#include <gtest/gtest.h>

#include "ViewTree.h"
#include "views/TaskRowView.h"

using viewtree::describe;

namespace {

// The title's font and colour belong to the Text itself and print inside its brackets, whereas the
// image gets them as modifiers. Both symbols sit in a frame 16 wide, so titles line up whether
// done or not.
TEST(TaskRowView, doneAndOpenRows) {
  struct Case {
    std::string title;
    bool done;
    const char* expected;
  } cases[] = {
      {"Laundry", true,
       "HStack(firstTextBaseline, 8){Tuple{"
       "Image(\"checkmark.circle.fill\").font(caption.semibold)"
       ".foregroundStyle(rgb(0.1,0.73,0.61)).frame(width=16, alignment=center); "
       "Text(attributed:\"Laundry\" strikethrough(solid, Color.secondary@0.9) "
       "font=caption.regular color=Color.secondary)"
       ".lineLimit(2).multilineTextAlignment(leading).fixedSize(false, true); "
       "Spacer(min=0)}}"},
      {"Laundry", false,
       "HStack(firstTextBaseline, 8){Tuple{"
       "Image(\"circle\").font(caption.semibold)"
       ".foregroundStyle(Color.secondary@0.85).frame(width=16, alignment=center); "
       "Text(\"Laundry\" font=caption.medium color=Color.primary)"
       ".lineLimit(2).multilineTextAlignment(leading).fixedSize(false, true); "
       "Spacer(min=0)}}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(views::TaskRowView{c.title, c.done}.body()), c.expected) << c.done;
}

// Titles are data: shown as stored, spaces and format characters included, never a key.
TEST(TaskRowView, titlesAreShownAsStored) {
  for (const std::string title : {"  Mop  ", "%@ %n 100%", "widget.gallery_name", "%{count}"}) {
    for (bool done : {false, true}) {
      const ui::Text text = views::taskTitleText(title, done);
      EXPECT_EQ(viewtree::textString(text), title);
      // textString() gives the same characters for both forms, so the kind of content is checked
      // separately: strikethrough needs an attributed string, and an open title must be a plain
      // string and not a key.
      if (done)
        EXPECT_TRUE(std::holds_alternative<ui::AttributedString>(text.content()));
      else
        EXPECT_TRUE(std::holds_alternative<std::string>(text.content()));
    }
  }
}

TEST(TaskRowView, rowContentCopiesTheTaskAndIgnoresThePosition) {
  const views::TaskRowView row = views::taskRowContent({.offset = 4, .element = {"Dust", true}});
  EXPECT_EQ(row.title, "Dust");
  EXPECT_TRUE(row.done);
  // Without an environment describe() prints a custom view as its type name, so the body is not
  // evaluated here.
  EXPECT_EQ(describe(ui::View(row)), "TaskRowView");
}

}  // namespace
