/*
 * Checks the PNG encoder by decoding what it writes in two ways: through readPNG(), which gives
 * premultiplied pixels again, and through libpng directly, which gives the straight values stored
 * in the file. The results are held against the source pixels, against cairo's own writer and
 * against an encoding on one thread. The helpers report failure as an empty result, so the tests
 * check the expected size before they compare; two failures would otherwise count as equal.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DrawingFixtures.h"
#include "SampleCard.h"
#include "layout/Layout.h"
#include "render/DisplayListBuilder.h"
#include "render/cairo/ImageFiles.h"
#include "render/cairo/PngEncoding.h"
#include "support/TemporaryDirectory.h"
#include "text/PangoTextMeasurer.h"

namespace ui {
namespace {

// Every premultiplied colour a pixel can hold at every alpha, each channel a different one.
RasterImage everyPremultipliedPixel() {
  RasterImage image;
  image.width = 256;
  image.height = 256;
  for (std::uint32_t a = 0; a < 256; ++a)
    for (std::uint32_t c = 0; c < 256; ++c) {
      // Dividing rounds down, so no channel exceeds alpha and each pixel is validly premultiplied.
      // For a = 128 and c = 255, red is 128, green 0 and blue 249 * 128 / 255 = 124. Since 7 is
      // odd, c * 7 % 256 still takes each value once in a row.
      const std::uint32_t red = c * a / 255, green = (255 - c) * a / 255,
                          blue = (c * 7 % 256) * a / 255;
      image.pixels.push_back(a << 24 | red << 16 | green << 8 | blue);
    }
  return image;
}

// The channels advance at different rates, so swapped channels or shifted pixels show: pixel 300
// has red 44, green 42 and blue 60.
RasterImage opaqueRamp() {
  RasterImage image;
  image.width = 64;
  image.height = 32;
  for (std::uint32_t i = 0; i < 64 * 32; ++i)
    image.pixels.push_back(0xFF000000u | (i % 256) << 16 | (i / 7 % 256) << 8 | (i * 13 % 256));
  return image;
}

// The file's pixels as its bytes say, straight (not premultiplied) RGBA: no premultiplying
// reader in between that could hide a difference.
std::vector<unsigned char> straightRGBA(const std::string& file) {
  // libpng's simplified reader needs a zeroed struct with the version set before the first call.
  // The format is chosen between the two calls, because the buffer size is worked out from it.
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoded, file.data(), file.size())) return {};
  decoded.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(decoded));
  if (!png_image_finish_read(&decoded, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

// A missing file reads as no bytes, which libpng refuses, so it gives an empty result too.
std::vector<unsigned char> straightRGBA(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return straightRGBA(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The sink returns true to ask for more. If the encoder reports an error, the bytes gathered so
// far are dropped, so a partial file is never taken for a whole one.
std::string encoded(const RasterImage& image, PngCompression compression) {
  std::string file;
  const std::string error = encodePNG(image, compression, [&file](std::string_view bytes) {
    file.append(bytes);
    return true;
  });
  return error.empty() ? file : std::string();
}

// Pixels are stored row by row, so cutting the end off keeps the top rows. The height must not
// exceed the image's, or resize() would add blank pixels.
RasterImage rows(const RasterImage& image, int height) {
  RasterImage part = image;
  part.height = height;
  part.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(height));
  return part;
}

// The surface borrows the image's pixels and does not copy them; the const_cast only satisfies
// cairo's signature, as writing the file reads them. A failed ASSERT returns from this helper
// alone and the calling test goes on.
void writeWithCairo(const RasterImage& image, const std::filesystem::path& path) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())),
      CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
}

class png_encoding : public ::testing::Test {
 protected:
  testsupport::TemporaryDirectory dir_;
};

TEST_F(png_encoding, every_premultiplied_pixel_reads_back_as_it_was_drawn) {
  for (const RasterImage& image : {everyPremultipliedPixel(), opaqueRamp()}) {
    const auto path = dir_.path() / "pixels.png";
    ASSERT_TRUE(writePNG(image, path).ok());
    const std::optional<RasterImage> read = readPNG(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, image);
  }
}

TEST_F(png_encoding, the_files_bytes_hold_what_cairos_own_writer_writes) {
  for (const RasterImage& image : {everyPremultipliedPixel(), opaqueRamp()}) {
    const auto ours = dir_.path() / "ours.png", cairos = dir_.path() / "cairo.png";
    ASSERT_TRUE(writePNG(image, ours).ok());
    writeWithCairo(image, cairos);
    const std::vector<unsigned char> expected = straightRGBA(cairos);
    // Four bytes a pixel; an empty result from a failed write or read stops the test here.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(image.width * image.height * 4));
    EXPECT_TRUE(straightRGBA(ours) == expected);
  }
}

// Bands compressed at once make one stream: whatever the split, the file holds the pixels the
// single stream does, and its checksums hold (the reader checks both).
TEST_F(png_encoding, bands_compressed_at_once_read_as_the_single_stream_does) {
  const RasterImage all = everyPremultipliedPixel();
  // A height of 1 gives fewer rows than any of the thread counts, and 31 and 97 are divisible by
  // none of them, so bands of uneven height are covered.
  for (int height : {1, 31, 64, 97, 256})
    for (int threads : {2, 3, 8}) {
      SCOPED_TRACE("height " + std::to_string(height) + ", threads " + std::to_string(threads));
      const RasterImage image = rows(all, height);
      // Both settings start from the defaults, so the number of threads is the only difference
      // between the two files.
      PngCompression one = defaultPngCompression(), banded = one;
      one.threads = 1;
      banded.threads = threads;
      const std::string single = encoded(image, one);
      const std::vector<unsigned char> expected = straightRGBA(single);
      ASSERT_EQ(expected.size(), static_cast<std::size_t>(256 * height * 4));
      // The size limit below allows a tenth more plus 64 bytes: against a single stream of 10,000
      // bytes, the banded file must stay under 11,064.
      const std::string file = encoded(image, banded);
      EXPECT_TRUE(straightRGBA(file) == expected);
      // The rows before each band serve as its dictionary: no band starts from nothing.
      EXPECT_LT(file.size(), single.size() * 11 / 10 + 64);
    }
}

TEST_F(png_encoding, a_drawn_card_reads_back_pixel_for_pixel) {
  const PangoTextMeasurer measurer;
  const Rect bounds{{0, 0}, {338, 354}};
  DisplayList list = makeDisplayList(
      layout(testing::sampleCard(), bounds, LayoutContext{EnvironmentValues{}, measurer}));
  // The picture takes the size of the layout's bounds, so 338 by 354 points at scale 2 become 676
  // by 708 pixels.
  list.size = bounds.size;
  // Layout, this drawing and the file all use the measurer's fonts; with other fonts the glyphs
  // could differ from those that were laid out.
  const RasterImage drawn = rasterize(list, 2, measurer.fonts());
  const auto path = dir_.path() / "card.png";
  ASSERT_TRUE(writePNG(list, 2, path, measurer.fonts()).ok());
  const std::optional<RasterImage> read = readPNG(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 676);
  EXPECT_TRUE(*read == drawn);
}

TEST_F(png_encoding, a_sink_that_fails_stops_the_encoding_with_an_error) {
  // The sink takes the first piece and refuses the second. Exactly two calls show that the encoder
  // asks no more once it is refused.
  int calls = 0;
  const std::string error = encodePNG(opaqueRamp(), defaultPngCompression(),
                                      [&calls](std::string_view) { return ++calls < 2; });
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ui
