/*
 * Builds contact sheets from solid squares and reads the resulting display list back, so layout is
 * checked without drawing a pixel. fromTable stands in for the string table, and squares() replays
 * the list's transforms to find where each marked square landed. The tests then compare texts,
 * columns, rows and the sheet's size.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "text/FixedWidthTextMeasurer.h"
#include "widgetkit/host/ContactSheet.h"

namespace {

using widgetkit::host::SheetRow;

// A picture that is one solid square of `side` points in `color`.
ui::DisplayList square(double side, ui::RGBA color) {
  ui::Path path;
  path.addRect({{0, 0}, {side, side}});
  return {{side, side}, {ui::FillPath{std::move(path), color}}};
}

// Two marker colours let squares() tell the rows' pictures from other fills on the sheet, and
// light from dark.
constexpr ui::RGBA lightMark{1, 0, 0, 1};
constexpr ui::RGBA darkMark{0, 1, 0, 1};

// A key without an entry comes back as itself.
std::string fromTable(const ui::LocalizedStringKey& key) {
  if (key.key == "widget.gallery_name") return "Chores";
  if (key.key == "widget.gallery_description") return "What is left today.";
  return key.key;
}

struct Placed {
  ui::Point origin;
  ui::RGBA color;
};

// Where each solid square of the sheet landed, following the saves' translations.
std::vector<Placed> squares(const ui::DisplayList& sheet) {
  // The bottom entry stands for the sheet's own coordinates. Each Restore must pair with an
  // earlier Save, or back() would be called on an empty vector.
  std::vector<ui::AffineTransform> transforms{{}};
  std::vector<Placed> placed;
  // Nested saves add up: a move by 20 and then one by 5 put a square drawn at 0 at 25. Fills in
  // other colours or with another kind of paint are skipped.
  for (const ui::DisplayCommand& command : sheet.commands) {
    if (const auto* save = std::get_if<ui::Save>(&command))
      transforms.push_back(transforms.back().concatenating(save->transform));
    else if (std::holds_alternative<ui::Restore>(command))
      transforms.pop_back();
    else if (const auto* fill = std::get_if<ui::FillPath>(&command))
      if (const auto* color = std::get_if<ui::RGBA>(&fill->paint);
          color && (*color == lightMark || *color == darkMark))
        placed.push_back({fill->path.applying(transforms.back()).boundingRect().origin, *color});
  }
  return placed;
}

TEST(ContactSheet, ShowsTheGalleryTextsFromTheStringTableAndEachRowLightBesideDark) {
  const ui::FixedWidthTextMeasurer measurer;
  const std::vector<SheetRow> rows{
      {"small", square(50, lightMark), square(50, darkMark)},
      {"large", square(100, lightMark), square(100, darkMark)},
  };
  const ui::DisplayList sheet = widgetkit::host::contactSheet(
      ui::Text(ui::LocalizedStringKey("widget.gallery_name")),
      ui::Text(ui::LocalizedStringKey("widget.gallery_description")), rows, measurer, fromTable);

  std::vector<std::string> texts;
  for (const ui::DisplayCommand& command : sheet.commands)
    if (const auto* text = std::get_if<ui::DrawText>(&command)) texts.push_back(text->text);
  // The row titles appear twice because each panel draws its own, the light one first.
  EXPECT_EQ(texts, (std::vector<std::string>{"Chores", "What is left today.", "small", "large",
                                             "small", "large"}));

  const std::vector<Placed> placed = squares(sheet);
  // The squares come in drawing order, panel by panel: 0 and 1 are the light small and large ones,
  // 2 and 3 the dark small and large ones.
  ASSERT_EQ(placed.size(), 4u);
  // The light panel on the left, the dark one on the right, rows in order from the top.
  EXPECT_EQ(placed[0].color, lightMark);
  EXPECT_EQ(placed[2].color, darkMark);
  EXPECT_LT(placed[0].origin.y, placed[1].origin.y);
  EXPECT_EQ(placed[0].origin.x, placed[1].origin.x);
  // 100 is the side of the large square, so the dark column starts beyond the widest picture of
  // the light one.
  EXPECT_GT(placed[2].origin.x, placed[0].origin.x + 100);
  EXPECT_EQ(placed[0].origin.y, placed[2].origin.y);
  EXPECT_EQ(placed[1].origin.y, placed[3].origin.y);
  // Everything fits on the sheet.
  EXPECT_LE(placed[3].origin.x + 100, sheet.size.width);
  // Square 3 is the large one in the lower row of the right panel, so if it fits, the other
  // squares do too.
  EXPECT_LE(placed[3].origin.y + 100, sheet.size.height);
}

TEST(ContactSheet, AWidgetWithoutGalleryTextsStillShowsItsRows) {
  const ui::FixedWidthTextMeasurer measurer;
  const ui::DisplayList sheet = widgetkit::host::contactSheet(
      std::nullopt, std::nullopt, {{"medium", square(80, lightMark), square(80, darkMark)}},
      measurer, fromTable);
  EXPECT_EQ(squares(sheet).size(), 2u);
  // Strictly wider than the two 80 point squares side by side, so some space is left around them.
  EXPECT_GT(sheet.size.width, 2 * 80);
}

}  // namespace
