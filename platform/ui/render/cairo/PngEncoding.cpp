#include "render/cairo/PngEncoding.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

namespace {

struct SinkState {
  const PngByteSink* sink;
  bool failed = false;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<SinkState*>(png_get_io_ptr(png));
  if (!(*state->sink)(std::string_view(reinterpret_cast<const char*>(data), length))) {
    state->failed = true;
    png_error(png, "write failed");
  }
}

void flushNothing(png_structp) {}

void keepError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error->empty()) *error = message;
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool isOpaque(const RasterImage& image) {
  for (std::uint32_t pixel : image.pixels)
    if ((pixel >> 24) != 0xFF) return false;
  return true;
}

// Cairo's unpremultiplying: (c * 255 + a / 2) / a for each colour channel c at alpha a,
// looked up rather than divided.
struct UnpremultiplyTable {
  unsigned char channel[256][256];
};

constexpr UnpremultiplyTable makeUnpremultiplyTable() {
  UnpremultiplyTable table{};
  for (unsigned alpha = 1; alpha < 256; ++alpha)
    for (unsigned c = 0; c < 256; ++c)
      table.channel[alpha][c] = static_cast<unsigned char>((c * 255 + alpha / 2) / alpha);
  return table;
}

constexpr UnpremultiplyTable kUnpremultiply = makeUnpremultiplyTable();

// One premultiplied ARGB row as the file's bytes: RGB, or RGBA with a fully transparent pixel
// all zeros.
void unpremultiplyRow(const std::uint32_t* pixels, int width, bool opaque, unsigned char* out) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = pixels[x];
    const unsigned alpha = pixel >> 24;
    const unsigned red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    if (opaque) {
      *out++ = static_cast<unsigned char>(red);
      *out++ = static_cast<unsigned char>(green);
      *out++ = static_cast<unsigned char>(blue);
    } else {
      const unsigned char* channel = kUnpremultiply.channel[alpha];  // all zeros at alpha 0
      *out++ = channel[red];
      *out++ = channel[green];
      *out++ = channel[blue];
      *out++ = static_cast<unsigned char>(alpha);
    }
  }
}

// Only plain C data lives in this frame, since libpng reports errors by a long jump out of it.
bool writeImage(png_structp png, png_infop info, const RasterImage& image, bool opaque,
                PngCompression compression, unsigned char* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_compression_level(png, compression.level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, compression.filters);
  png_set_compression_strategy(png, compression.strategy);
  // Fewer, larger IDAT chunks: fewer calls of the sink and a few bytes less.
  png_set_compression_buffer_size(png, 256 * 1024);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    unpremultiplyRow(
        &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)],
        image.width, opaque, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

PngCompression defaultPngCompression() {
  return {3, PNG_FILTER_NONE};
}

std::string encodePNG(const RasterImage& image, PngCompression compression,
                      const PngByteSink& sink) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return "the picture has no area";
  std::string error;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keepError, ignoreWarning);
  if (!png) return "out of memory";
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return "out of memory";
  }
  SinkState state{&sink};
  png_set_write_fn(png, &state, writeBytes, flushNothing);
  const bool opaque = isOpaque(image);
  std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * (opaque ? 3 : 4));
  const bool written = writeImage(png, info, image, opaque, compression, row.data());
  png_destroy_write_struct(&png, &info);
  if (written) return {};
  if (state.failed) return "write failed";
  return error.empty() ? "PNG encoding failed" : error;
}

}  // namespace ui
