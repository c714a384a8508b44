#include "text/FontLibrary.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "text/FontCache.h"
#include "text/PangoFonts.h"

namespace ui {
namespace {

// The families after the design's own face: scripts it lacks, then emoji.
constexpr const char* kFallbacks = "DejaVu Sans,Droid Sans Fallback,Noto Color Emoji";

// Quicksand comes as one family per weight, so the weight picks the family.
const char* roundedFamilies(Font::Weight weight) {
  switch (weight) {
    case Font::Weight::ultraLight:
    case Font::Weight::thin:
    case Font::Weight::light:
      return "Quicksand Light,Quicksand";
    case Font::Weight::medium:
      return "Quicksand Medium,Quicksand";
    default:
      return "Quicksand";
  }
}

const char* designFamilies(const ResolvedFont& font) {
  switch (font.design) {
    case Font::Design::rounded:
      return roundedFamilies(font.weight);
    case Font::Design::serif:
      return "DejaVu Serif";
    case Font::Design::monospaced:
      return "DejaVu Sans Mono";
    case Font::Design::default_:
      break;
  }
  return "Inter";
}

PangoWeight pangoWeight(Font::Weight weight) {
  switch (weight) {
    case Font::Weight::ultraLight:
      return PANGO_WEIGHT_THIN;
    case Font::Weight::thin:
      return PANGO_WEIGHT_ULTRALIGHT;
    case Font::Weight::light:
      return PANGO_WEIGHT_LIGHT;
    case Font::Weight::regular:
      return PANGO_WEIGHT_NORMAL;
    case Font::Weight::medium:
      return PANGO_WEIGHT_MEDIUM;
    case Font::Weight::semibold:
      return PANGO_WEIGHT_SEMIBOLD;
    case Font::Weight::bold:
      return PANGO_WEIGHT_BOLD;
    case Font::Weight::heavy:
      return PANGO_WEIGHT_ULTRABOLD;
    case Font::Weight::black:
      return PANGO_WEIGHT_HEAVY;
  }
  return PANGO_WEIGHT_NORMAL;
}

// Bitmap faces (the colour emoji) come in one pixel size: scale them to the size asked for,
// as a desktop's font configuration does.
constexpr const char* kScaleBitmapFaces = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name><double>0</double>
          <double>0</double><name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
</fontconfig>
)";

struct FcConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PALLOWYN_CHECKS_LEAKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PALLOWYN_CHECKS_LEAKS)
// Pango keeps a copy of every face's font pattern for each font map it makes and never frees
// it, even when the map itself is freed (about 3 KB a face). It is bounded by the font maps a
// process makes, one a request, and not ours to free; the leak checker is told to pass over
// allocations made inside fontconfig.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

FontLibrary::Fonts::~Fonts() {
  if (fontMap) pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap.get()));
}

FontDescriptionPtr fontDescription(const ResolvedFont& font) {
  FontDescriptionPtr d(pango_font_description_new());
  const std::string families = std::string(designFamilies(font)) + "," + kFallbacks;
  pango_font_description_set_family(d.get(), families.c_str());
  pango_font_description_set_weight(d.get(), pangoWeight(font.weight));
  // Absolute: one point of the layout is one unit of the Cairo user space.
  pango_font_description_set_absolute_size(d.get(), font.pointSize * PANGO_SCALE);
  return d;
}

GObjectPtr<PangoContext> FontLibrary::Fonts::makeContext() const {
  GObjectPtr<PangoContext> context(pango_font_map_create_context(fontMap.get()));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  pango_context_set_language(context.get(), pango_language_from_string("en"));
  return context;
}

std::vector<std::filesystem::path> FontLibrary::standardFiles() {
  const std::filesystem::path inter = "/usr/share/fonts/opentype/inter";
  const std::filesystem::path quicksand = "/usr/share/fonts/truetype/quicksand";
  const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu";
  std::vector<std::filesystem::path> files;
  for (const char* weight : {"Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold",
                             "ExtraBold", "Black"})
    files.push_back(inter / ("Inter-" + std::string(weight) + ".otf"));
  for (const char* weight : {"Light", "Regular", "Medium", "Bold"})
    files.push_back(quicksand / ("Quicksand-" + std::string(weight) + ".ttf"));
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
                           "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"})
    files.push_back(dejavu / name);
  files.push_back("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
  files.push_back("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
  return files;
}

FontLibrary FontLibrary::standard() {
  return FontLibrary(standardFiles());
}

namespace {

using ConfigPtr = std::unique_ptr<FcConfig, FcConfigDeleter>;

// An empty configuration reads no configuration files and no font directories: only the
// files added to it exist for it.
ConfigPtr emptyConfig() {
  ConfigPtr config(FcConfigCreate());
  FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(kScaleBitmapFaces),
                                 FcTrue);
  return config;
}

}  // namespace

FontLibrary::FontLibrary(const std::vector<std::filesystem::path>& files)
    : FontLibrary(files, fontCacheFolder()) {}

FontLibrary::FontLibrary(const std::vector<std::filesystem::path>& files,
                         const std::optional<std::filesystem::path>& cacheFolder) {
  auto fonts = std::make_shared<Fonts>();
  std::vector<std::filesystem::path> readable;
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), R_OK) == 0)
      readable.push_back(file);
    else
      fonts->missing.push_back(file);
  }
  ConfigPtr config = emptyConfig();
  // Without the cache every process scans every file again: the same fonts, only slower.
  if (!cacheFolder || !addFontsThroughCache(config.get(), readable, *cacheFolder)) {
    config = emptyConfig();
    for (const std::filesystem::path& file : readable)
      if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str())))
        fonts->missing.push_back(file);
  }
  // Pango's first font map starts a thread that loads fontconfig's default configuration, the
  // system's, and waits for it before its first use: a whole scan of the machine's font
  // configuration that this library never looks at. With this configuration as the default
  // there is nothing left to load.
  FcConfigSetCurrent(config.get());
  fonts->fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts->fontMap.get()), config.get());
  fonts_ = std::move(fonts);
}

const std::vector<std::filesystem::path>& FontLibrary::missingFiles() const {
  return fonts_->missing;
}

}  // namespace ui
