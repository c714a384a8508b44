/*
 * Writes pictures as PNG or SVG, either into a temporary file that the caller holds or to a path.
 * The path versions wrap the file versions in writeAndCommit, so a file is committed only after
 * the whole picture was written without a problem. Problems found while checking the size, drawing
 * or encoding are also recorded in the temporary file, so the file and the returned result both
 * show the failure.
 */
#include "render/cairo/ImageFiles.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <string_view>

#include "render/cairo/CairoDrawing.h"
#include "render/cairo/PngEncoding.h"

namespace ui {
namespace {

// Cairo calls this with successive pieces of the SVG document. The closure is the TemporaryFile
// given when the surface was created, so that file must stay alive until the surface is finished.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<foundation::TemporaryFile*>(closure);
  return file->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The outcome of writing into `file`: its own failure when it has one, since that carries the
// system's reason.
ImageWriteResult outcome(const foundation::TemporaryFile& file, std::string problem) {
  if (!file.ok()) return {file.error()};
  return {std::move(problem)};
}

template <typename Write>
ImageWriteResult writeAndCommit(const std::filesystem::path& path, Write write) {
  foundation::TemporaryFile file(path);
  if (!file.ok()) return {file.error()};
  // A failed write returns before commit is reached. The commit can fail as well, and then the
  // file's error is returned in place of the successful result.
  ImageWriteResult result = write(file);
  if (!result.ok()) return result;
  if (!file.commit()) return {file.error()};
  return result;
}

}  // namespace

ImageWriteResult writePNG(const RasterImage& image, foundation::TemporaryFile& file) {
  std::string problem = encodePNG(image, defaultPngCompression(),
                                  [&file](std::string_view bytes) { return file.write(bytes); });
  // An encoding problem need not come from the file, so it is recorded there too; otherwise the
  // file would still count as good.
  if (!problem.empty()) file.fail(problem);
  return outcome(file, std::move(problem));
}

ImageWriteResult writePNG(const DisplayList& list, double scale, foundation::TemporaryFile& file,
                          const FontLibrary& fonts) {
  // Tested before any drawing, since callers with a file of their own come here directly.
  if (std::string problem = rasterSizeProblem(list.size, scale); !problem.empty()) {
    file.fail(problem);
    return {std::move(problem)};
  }
  const RasterImage image = rasterize(list, scale, fonts);
  // rasterize hands back no status here, so an image without pixels is taken as a failed drawing.
  if (image.pixels.empty()) {
    file.fail("drawing failed");
    return {"drawing failed"};
  }
  return writePNG(image, file);
}

ImageWriteResult writeSVG(const DisplayList& list, foundation::TemporaryFile& file,
                          const FontLibrary& fonts) {
  // The SVG is drawn unscaled, so its size is tested at scale 1.
  if (std::string problem = rasterSizeProblem(list.size, 1); !problem.empty()) {
    file.fail(problem);
    return {std::move(problem)};
  }
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(writeToFile, &file, list.size.width, list.size.height);
  // One point of the widget is one CSS pixel, as the platform's points are at scale 1.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_status_t status = drawList(surface, 1, list, fonts);
  cairo_surface_finish(surface);  // writes the document
  // Output can still be written during the finish, so a failed write may first show here. An
  // earlier drawing error is kept.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return outcome(file, {});
  std::string problem = std::string("drawing failed: ") + cairo_status_to_string(status);
  file.fail(problem);
  return outcome(file, std::move(problem));
}

ImageWriteResult writePNG(const RasterImage& image, const std::filesystem::path& path) {
  return writeAndCommit(path,
                        [&](foundation::TemporaryFile& file) { return writePNG(image, file); });
}

ImageWriteResult writePNG(const DisplayList& list, double scale, const std::filesystem::path& path,
                          const FontLibrary& fonts) {
  // Refused sizes leave no file at all, not even a temporary one.
  if (std::string problem = rasterSizeProblem(list.size, scale); !problem.empty())
    return {std::move(problem)};
  return writeAndCommit(
      path, [&](foundation::TemporaryFile& file) { return writePNG(list, scale, file, fonts); });
}

ImageWriteResult writePNG(const DisplayList& list, double scale,
                          const std::filesystem::path& path) {
  return writePNG(list, scale, path, FontLibrary::standard());
}

ImageWriteResult writeSVG(const DisplayList& list, const std::filesystem::path& path,
                          const FontLibrary& fonts) {
  // The file version repeats this test, but by then the temporary file would already have been
  // created.
  if (std::string problem = rasterSizeProblem(list.size, 1); !problem.empty())
    return {std::move(problem)};
  return writeAndCommit(
      path, [&](foundation::TemporaryFile& file) { return writeSVG(list, file, fonts); });
}

ImageWriteResult writeSVG(const DisplayList& list, const std::filesystem::path& path) {
  return writeSVG(list, path, FontLibrary::standard());
}

}  // namespace ui
