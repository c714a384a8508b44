/*
 * Writes a small display list to PNG and SVG files in a temporary folder and checks what is on
 * disk, by decoding it or by looking at its bytes. Successful and refused writes are both followed
 * by a count of the folder's entries, which reveals partial or temporary files. Those counts rely
 * on the folder holding nothing else when a test starts.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "DrawingFixtures.h"
#include "render/cairo/ImageFiles.h"
#include "support/TemporaryDirectory.h"

namespace ui {
namespace {

using namespace ui::testing;

// Each call builds an equal list, so a test can write one and rasterize another to compare. The
// half-transparent square lies on an opaque ground, which brings blending into the pixels.
DisplayList picture() {
  return {{30, 20},
          {fillRect({{0, 0}, {30, 20}}, {0.2, 0.4, 0.6, 1}),
           fillRect({{5, 5}, {10, 10}}, {1, 1, 1, 0.5})}};
}

// A file that cannot be opened reads as an empty string. Binary mode keeps the bytes as they are
// on every platform.
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Counts direct entries only, and throws if the folder itself does not exist.
std::size_t entries(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                std::filesystem::directory_iterator()));
}

class image_files : public ::testing::Test {
 protected:
  testsupport::TemporaryDirectory dir_;
  FontLibrary fonts_ = FontLibrary::standard();
};

TEST_F(image_files, png_holds_the_picture_at_its_scale) {
  const auto path = dir_.path() / "widget.png";
  ASSERT_TRUE(writePNG(picture(), 3, path, fonts_).ok());
  const auto read = readPNG(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 90);
  EXPECT_EQ(read->height, 60);
  // Equality with a fresh rasterization shows that the file loses nothing, not just that its size
  // is right.
  EXPECT_EQ(*read, rasterize(picture(), 3, fonts_));
  EXPECT_EQ(entries(dir_.path()), 1u);  // no temporary file left behind
}

TEST_F(image_files, sizes_round_up_to_whole_pixels) {
  DisplayList list = picture();
  list.size = {10.2, 7};
  // 10.2 * 3 is 30.6 and rounds up to 31, while 7 * 3 is exactly 21 and gains no extra pixel.
  EXPECT_EQ(rasterize(list, 3, fonts_).width, 31);
  EXPECT_EQ(rasterize(list, 3, fonts_).height, 21);
}

TEST_F(image_files, a_new_picture_replaces_the_old_file_whole) {
  const auto path = dir_.path() / "widget.png";
  { std::ofstream(path) << "old"; }
  ASSERT_TRUE(writePNG(picture(), 1, path, fonts_).ok());
  // A PNG file starts with one byte that is not ASCII, followed by these three letters.
  EXPECT_EQ(contents(path).substr(1, 3), "PNG");
}

TEST_F(image_files, refusals_name_the_problem_and_leave_no_file) {
  struct Case {
    Size size;
    double scale;
    std::string error;
  };
  // NaN gets its own cases because it compares false with everything, so a test such as scale <= 0
  // lets it through. At scale 3, 6000 by 20 points is 18,000 by 60 pixels, one very long side with
  // a modest area, while 5000 by 5000 is 225 million pixels.
  const std::vector<Case> cases{
      {{30, 20}, 0, "scale"},
      {{30, 20}, -1, "scale"},
      {{30, 20}, std::nan(""), "scale"},
      {{0, 20}, 3, "no area"},
      {{30, std::nan("")}, 3, "no area"},
      {{6000, 20}, 3, "too large"},
      {{5000, 5000}, 3, "too large"},
  };
  const auto path = dir_.path() / "widget.png";
  // The cases can share one path because each must leave the folder empty for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    DisplayList list = picture();
    list.size = c.size;
    const ImageWriteResult result = writePNG(list, c.scale, path, fonts_);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_EQ(entries(dir_.path()), 0u);
  }
}

TEST_F(image_files, a_folder_that_does_not_exist_is_an_error) {
  // The error must name the path and the system's reason, and the writer must not create the
  // missing folder to get round the problem.
  const auto path = dir_.path() / "missing" / "widget.png";
  const ImageWriteResult png = writePNG(picture(), 3, path, fonts_);
  EXPECT_FALSE(png.ok());
  EXPECT_NE(png.error.find(path.string()), std::string::npos) << png.error;
  EXPECT_NE(png.error.find(std::strerror(ENOENT)), std::string::npos) << png.error;
  EXPECT_FALSE(writeSVG(picture(), dir_.path() / "missing" / "widget.svg", fonts_).ok());
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "missing"));
}

// The root element's attribute `name`, or empty.
std::string rootAttribute(const std::string& svg, const std::string& name) {
  const std::size_t root = svg.find("<svg");
  const std::size_t end = svg.find('>', root);
  // The leading space keeps "width" from matching the end of a name such as "stroke-width". A
  // match beyond the root's closing bracket belongs to a child element and is turned down below.
  const std::size_t at = svg.find(" " + name + "=\"", root);
  if (root == std::string::npos || at == std::string::npos || at > end) return {};
  // Skips the space, the name, the equals sign and the quote: for width found at 4, the value
  // starts at 4 + 5 + 3 = 12.
  const std::size_t from = at + name.size() + 3;
  return svg.substr(from, svg.find('"', from) - from);
}

TEST_F(image_files, svg_is_in_css_pixels_one_a_point_with_the_picture_and_its_text) {
  DisplayList list = picture();
  list.commands.push_back(DrawText{"Today",
                                   {Font::Design::default_, Font::Weight::bold, 12, 16},
                                   {{2, 2}, {28, 16}},
                                   {0, 0, 0, 1}});
  const auto path = dir_.path() / "widget.svg";
  ASSERT_TRUE(writeSVG(list, path, fonts_).ok());
  const std::string svg = contents(path);
  // rfind() with position 0 tries only the start of the text, so this is a prefix test.
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  // The size in px and the viewBox must agree, or one point would no longer be one CSS pixel.
  EXPECT_EQ(rootAttribute(svg, "width"), "30px");
  EXPECT_EQ(rootAttribute(svg, "height"), "20px");
  EXPECT_EQ(rootAttribute(svg, "viewBox"), "0 0 30 20");
  EXPECT_NE(svg.find("glyph"), std::string::npos);  // the text, as outlines
  EXPECT_EQ(entries(dir_.path()), 1u);
}

}  // namespace
}  // namespace ui
