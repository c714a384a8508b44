#include "render/cairo/ImageFiles.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <system_error>

#include "render/cairo/CairoCanvas.h"
#include "render/cairo/CairoDrawing.h"

namespace ui {
namespace {

// A file opened under a temporary name beside its target; removed unless committed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) : target_(target) {
    std::string pattern = target.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
      error_ = "cannot create a file beside " + target.string() + ": " + std::strerror(errno);
      return;
    }
    path_ = pattern;
    fchmod(fd, 0644);  // a picture for anyone to read, not mkstemp's private mode
    file_ = fdopen(fd, "wb");
    if (!file_) {
      error_ = "cannot open " + path_.string() + ": " + std::strerror(errno);
      ::close(fd);
    }
  }
  ~TemporaryFile() {
    if (file_) std::fclose(file_);
    if (!path_.empty() && !committed_) {
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::FILE* file() const { return file_; }
  const std::string& error() const { return error_; }
  void fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

  // Closes the file and renames it over the target; false (with error()) when that fails.
  bool commit() {
    if (!error_.empty()) return false;
    const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
      fail("cannot write " + target_.string() + ": " + std::strerror(errno));
      return false;
    }
    std::error_code error;
    std::filesystem::rename(path_, target_, error);
    if (error) {
      fail("cannot write " + target_.string() + ": " + error.message());
      return false;
    }
    committed_ = true;
    return true;
  }

 private:
  std::filesystem::path target_;
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  std::string error_;
  bool committed_ = false;
};

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<std::FILE*>(closure);
  return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS
                                                      : CAIRO_STATUS_WRITE_ERROR;
}

std::string cairoError(cairo_status_t status) {
  return std::string("drawing failed: ") + cairo_status_to_string(status);
}

}  // namespace

ImageWriteResult writePNG(const RasterImage& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return {"the picture has no area"};
  // Cairo encodes straight from the image's pixels (ARGB32 rows need no padding) and only reads
  // them, so the picture is not copied: a second copy would be the largest allocation of a
  // whole render.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())),
      CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);

  TemporaryFile file(path);
  if (file.error().empty()) {
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(surface, writeToFile, file.file());
    if (status != CAIRO_STATUS_SUCCESS)
      file.fail("cannot write " + path.string() + ": " + cairo_status_to_string(status));
  }
  cairo_surface_destroy(surface);
  ImageWriteResult result;
  if (!file.commit()) result.error = file.error();
  return result;
}

ImageWriteResult writePNG(const DisplayList& list, double scale, const std::filesystem::path& path,
                          const FontLibrary& fonts) {
  if (std::string problem = rasterSizeProblem(list.size, scale); !problem.empty())
    return {std::move(problem)};
  const RasterImage image = rasterize(list, scale, fonts);
  if (image.pixels.empty()) return {"drawing failed"};
  return writePNG(image, path);
}

ImageWriteResult writePNG(const DisplayList& list, double scale,
                          const std::filesystem::path& path) {
  return writePNG(list, scale, path, FontLibrary::standard());
}

ImageWriteResult writeSVG(const DisplayList& list, const std::filesystem::path& path,
                          const FontLibrary& fonts) {
  if (std::string problem = rasterSizeProblem(list.size, 1); !problem.empty())
    return {std::move(problem)};
  TemporaryFile file(path);
  if (!file.error().empty()) return {file.error()};
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(writeToFile, file.file(),
                                                                 list.size.width, list.size.height);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
  cairo_status_t status = drawList(surface, 1, list, fonts);
  cairo_surface_finish(surface);  // writes the document
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    file.fail(status == CAIRO_STATUS_WRITE_ERROR ? "cannot write " + path.string()
                                                 : cairoError(status));
  cairo_surface_destroy(surface);
  ImageWriteResult result;
  if (!file.commit()) result.error = file.error();
  return result;
}

ImageWriteResult writeSVG(const DisplayList& list, const std::filesystem::path& path) {
  return writeSVG(list, path, FontLibrary::standard());
}

}  // namespace ui
