#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "render/cairo/RasterImage.h"

namespace ui {

// How hard the encoder compresses: a zlib level (0 to 9), the row filters it may choose from
// (libpng's PNG_FILTER_* bits) and zlib's strategy (Z_DEFAULT_STRATEGY 0, Z_RLE 3). Without
// row filters, `threads` bands of rows are compressed at once, each with the rows before it as
// its dictionary; one thread, or any filter, leaves the whole stream to libpng.
struct PngCompression {
  int level = 0;
  int filters = 0;
  int strategy = 0;
  int threads = 1;
};

// zlib level 3 without row filters, in four bands at once. Measured on the example pictures
// (png_encoding_bench): on one thread a fifth to a quarter of the time of Cairo's own writer
// (level 6, adaptive filters), for files at most 15% larger; the filters cost time and make
// these pictures larger, not smaller.
PngCompression defaultPngCompression();

// Receives the encoded bytes in order; returns false to stop with a write error.
using PngByteSink = std::function<bool(std::string_view bytes)>;

// Encodes premultiplied ARGB pixels as an 8-bit PNG: RGBA, or RGB when every pixel is
// opaque. Colours are unpremultiplied with rounding, exactly as Cairo's own PNG writer does,
// so a file reads back to the very pixels it was written from. Empty on success, else why
// it failed.
std::string encodePNG(const RasterImage& image, PngCompression compression,
                      const PngByteSink& sink);

}  // namespace ui
