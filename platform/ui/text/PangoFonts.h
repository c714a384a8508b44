#pragma once

// The Pango side of a FontLibrary, for the text measurer and the Cairo backend only.

#include <pango/pango.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "text/FontLibrary.h"
#include "text/TextMeasurer.h"

namespace ui {

// Owns one reference to a GObject.
template <typename T>
struct GObjectDeleter {
  void operator()(T* object) const {
    if (object) g_object_unref(object);
  }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct FontDescriptionDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionDeleter>;

struct FontLibrary::Fonts {
  GObjectPtr<PangoFontMap> fontMap;
  std::vector<std::filesystem::path> missing;

  Fonts() = default;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // The font map and the faces it loaded hold each other; shutting it down breaks that
  // circle, so the map, its faces and its font configuration are freed with the library.
  ~Fonts();

  // A context that lays text out in points, the same at every drawing scale: no hinting and
  // no rounding of glyph positions, so a text drawn at 3x keeps the lines it was measured with.
  GObjectPtr<PangoContext> makeContext() const;
};

// The face, weight and size of a resolved font, with the fallbacks for other scripts.
FontDescriptionPtr fontDescription(const ResolvedFont& font);

}  // namespace ui
