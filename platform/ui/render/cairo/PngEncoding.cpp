#include "render/cairo/PngEncoding.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>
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

// 8 bits a channel, RGB or RGBA, not interlaced.
void setHeader(png_structp png, png_infop info, const RasterImage& image, bool opaque) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
}

// Only plain C data lives in this frame, since libpng reports errors by a long jump out of it.
bool writeImage(png_structp png, png_infop info, const RasterImage& image, bool opaque,
                PngCompression compression, unsigned char* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  setHeader(png, info, image, opaque);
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

// A band of rows compressed on its own thread: a raw deflate stream that ends on a byte
// boundary (a sync flush) unless it is the last band, so the bands put one after the other
// are one stream. Each band starts from the 32 KB of rows before it as its dictionary, so the
// file compresses as one stream would.
struct Band {
  int firstRow = 0;
  int endRow = 0;
  bool last = false;
  std::string deflated;
  uLong adler = 1;  // of the band's uncompressed bytes
  std::size_t length = 0;
  bool failed = false;
};

constexpr std::size_t kWindow = 32 * 1024;
constexpr int kMinBandRows = 32;

// A filtered row: the filter type (none) and the row's bytes.
void filteredRow(const RasterImage& image, int y, bool opaque, unsigned char* out) {
  out[0] = PNG_FILTER_VALUE_NONE;
  unpremultiplyRow(
      &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)],
      image.width, opaque, out + 1);
}

bool deflateInto(z_stream& stream, std::string& out, int flush) {
  unsigned char buffer[16 * 1024];
  do {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    const int status = deflate(&stream, flush);
    if (status == Z_STREAM_ERROR) return false;
    out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0);
  return true;
}

void compressBand(const RasterImage& image, bool opaque, PngCompression compression, Band& band) {
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(image.width) * (opaque ? 3 : 4);
  std::vector<unsigned char> rows;
  z_stream stream{};
  if (deflateInit2(&stream, compression.level, Z_DEFLATED, -15, 8, compression.strategy) != Z_OK) {
    band.failed = true;
    return;
  }
  if (band.firstRow > 0) {
    const int before = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(band.firstRow), (kWindow + rowBytes - 1) / rowBytes));
    rows.resize(rowBytes * static_cast<std::size_t>(before));
    for (int i = 0; i < before; ++i)
      filteredRow(image, band.firstRow - before + i, opaque,
                  rows.data() + rowBytes * static_cast<std::size_t>(i));
    const std::size_t dictionary = std::min(rows.size(), kWindow);
    deflateSetDictionary(&stream, rows.data() + rows.size() - dictionary,
                         static_cast<uInt>(dictionary));
  }
  rows.resize(rowBytes);
  bool ok = true;
  for (int y = band.firstRow; y < band.endRow && ok; ++y) {
    filteredRow(image, y, opaque, rows.data());
    band.adler = adler32(band.adler, rows.data(), static_cast<uInt>(rowBytes));
    band.length += rowBytes;
    stream.next_in = rows.data();
    stream.avail_in = static_cast<uInt>(rowBytes);
    ok = deflateInto(stream, band.deflated, Z_NO_FLUSH);
  }
  ok = ok && deflateInto(stream, band.deflated, band.last ? Z_FINISH : Z_SYNC_FLUSH);
  deflateEnd(&stream);
  band.failed = !ok;
}

// The zlib stream of the whole image: header, the bands' deflate data, the Adler-32 of all.
bool compressInBands(const RasterImage& image, bool opaque, PngCompression compression,
                     std::vector<Band>& bands) {
  const int count = std::max(1, std::min(compression.threads, image.height / kMinBandRows));
  bands.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    bands[static_cast<std::size_t>(i)].firstRow = image.height * i / count;
    bands[static_cast<std::size_t>(i)].endRow = image.height * (i + 1) / count;
  }
  bands.back().last = true;
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < bands.size(); ++i) {
    try {
      threads.emplace_back(compressBand, std::cref(image), opaque, compression, std::ref(bands[i]));
    } catch (const std::system_error&) {
      compressBand(image, opaque, compression, bands[i]);  // no thread to be had: do it here
    }
  }
  compressBand(image, opaque, compression, bands.front());
  for (std::thread& thread : threads) thread.join();
  return std::none_of(bands.begin(), bands.end(), [](const Band& band) { return band.failed; });
}

std::string zlibHeader(int level) {
  // Deflate with a 32 KB window, and the level class that readers may show.
  const unsigned cmf = 0x78;
  const unsigned levelClass = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
  unsigned flg = levelClass << 6;
  flg += 31 - (cmf * 256 + flg) % 31;
  return {static_cast<char>(cmf), static_cast<char>(flg)};
}

std::string bigEndian(uLong value) {
  return {static_cast<char>((value >> 24) & 0xFF), static_cast<char>((value >> 16) & 0xFF),
          static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// libpng writes the signature, the header and the chunks' framing; the image data is the one
// IDAT chunk of the bands put together.
bool writeBandedImage(png_structp png, png_infop info, const RasterImage& image, bool opaque,
                      const std::vector<Band>* bands, const std::string* header,
                      const std::string* trailer) {
  if (setjmp(png_jmpbuf(png))) return false;
  setHeader(png, info, image, opaque);
  png_write_info(png, info);
  std::size_t length = header->size() + trailer->size();
  for (const Band& band : *bands) length += band.deflated.size();
  static const png_byte idat[] = {'I', 'D', 'A', 'T', 0};
  static const png_byte iend[] = {'I', 'E', 'N', 'D', 0};
  png_write_chunk_start(png, idat, static_cast<png_uint_32>(length));
  auto data = [png](const std::string& bytes) {
    png_write_chunk_data(png, reinterpret_cast<png_const_bytep>(bytes.data()), bytes.size());
  };
  data(*header);
  for (const Band& band : *bands) data(band.deflated);
  data(*trailer);
  png_write_chunk_end(png);
  png_write_chunk(png, iend, nullptr, 0);
  return true;
}

}  // namespace

PngCompression defaultPngCompression() {
  return {3, PNG_FILTER_NONE, Z_DEFAULT_STRATEGY, 4};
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
  bool written = false;
  if (compression.threads > 1 && compression.filters == PNG_FILTER_NONE) {
    std::vector<Band> bands;
    if (!compressInBands(image, opaque, compression, bands)) {
      png_destroy_write_struct(&png, &info);
      return "out of memory";
    }
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands)
      adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    const std::string header = zlibHeader(compression.level), trailer = bigEndian(adler);
    written = writeBandedImage(png, info, image, opaque, &bands, &header, &trailer);
  } else {
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * (opaque ? 3 : 4));
    written = writeImage(png, info, image, opaque, compression, row.data());
  }
  png_destroy_write_struct(&png, &info);
  if (written) return {};
  if (state.failed) return "write failed";
  return error.empty() ? "PNG encoding failed" : error;
}

}  // namespace ui
