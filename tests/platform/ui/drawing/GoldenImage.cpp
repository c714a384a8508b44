/*
 * Compares a drawn picture with a stored PNG, using one tolerance for how far a channel may be off
 * and another for how many pixels may differ. matchesGolden() refuses an empty image, then either
 * stores the image as the new golden or reads the golden, compares the dimensions and counts the
 * differing pixels. The dimensions must be compared first, because the later steps index both
 * pictures by the same position.
 */
#include "GoldenImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "render/cairo/ImageFiles.h"

namespace ui::testing {
namespace {

// A pixel differs when a channel is off by more than this (of 255) ...
constexpr int kChannelTolerance = 40;
// ... and a picture differs when more than this share of its pixels do: few enough that a
// glyph moved or changed is caught.
constexpr double kDifferingShare = 0.0001;

int channel(std::uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xFF);
}

// Alpha counts like the colours. The limit itself still passes: 100 against 140 is equal enough,
// 100 against 141 differs.
bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(channel(a, shift) - channel(b, shift)) > kChannelTolerance) return true;
  return false;
}

// Both pictures must have the same dimensions. The copy supplies the width and height, and each of
// its pixels is then overwritten.
RasterImage diffImage(const RasterImage& golden, const RasterImage& image) {
  RasterImage diff = image;
  for (std::size_t i = 0; i < diff.pixels.size(); ++i) {
    if (differs(golden.pixels[i], image.pixels[i])) {
      diff.pixels[i] = 0xFFFF0000u;
    } else {
      // The golden over white, faded to a light grey.
      const std::uint32_t g = golden.pixels[i];
      // Premultiplied colour over white is the colour plus 255 - alpha, so a clear pixel gives 255
      // and opaque black gives 0. The fading below maps these to 255 and 170, pale enough for the
      // red to stand out.
      const int overWhite =
          (channel(g, 0) + channel(g, 8) + channel(g, 16)) / 3 + 255 - channel(g, 24);
      const auto grey = static_cast<std::uint32_t>(255 - (255 - std::min(overWhite, 255)) / 3);
      diff.pixels[i] = 0xFF000000u | (grey << 16) | (grey << 8) | grey;
    }
  }
  return diff;
}

bool accepting() {
  // getenv() gives null for an unset variable, which must be ruled out before a string_view is
  // made of it. Values other than exactly "1" leave the comparison on.
  const char* accept = std::getenv("PALLOWYN_ACCEPT_GOLDENS");
  return accept && std::string_view(accept) == "1";
}

}  // namespace

::testing::AssertionResult matchesGolden(const std::string& name, const RasterImage& image) {
  const std::filesystem::path golden = std::filesystem::path(PALLOWYN_GOLDEN_DIR) / (name + ".png");
  const std::filesystem::path output = PALLOWYN_GOLDEN_OUTPUT_DIR;
  if (image.pixels.empty()) return ::testing::AssertionFailure() << name << ": nothing was drawn";

  // Nothing is compared here, so a missing or different golden is no failure. The check for an
  // empty image comes earlier and keeps a blank result from replacing a golden.
  if (accepting()) {
    std::filesystem::create_directories(golden.parent_path());
    const ImageWriteResult written = writePNG(image, golden);
    if (!written.ok()) return ::testing::AssertionFailure() << written.error;
    return ::testing::AssertionSuccess() << "accepted " << golden;
  }

  std::filesystem::create_directories(output);
  const std::filesystem::path fresh = output / (name + ".new.png");
  const std::optional<RasterImage> expected = readPNG(golden);
  if (!expected) {
    writePNG(image, fresh);
    return ::testing::AssertionFailure() << "no golden " << golden << "; look at " << fresh
                                         << " and accept it with PALLOWYN_ACCEPT_GOLDENS=1";
  }
  if (expected->width != image.width || expected->height != image.height) {
    writePNG(image, fresh);
    return ::testing::AssertionFailure()
           << name << ": " << image.width << "x" << image.height << " pixels, the golden has "
           << expected->width << "x" << expected->height << "; see " << fresh;
  }
  std::size_t differing = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    if (differs(expected->pixels[i], image.pixels[i])) ++differing;
  // A picture of 676 by 708 has 478,608 pixels, so 47 may differ and 48 fail. Below 10,000 pixels
  // not even one may.
  if (static_cast<double>(differing) <= kDifferingShare * static_cast<double>(image.pixels.size()))
    return ::testing::AssertionSuccess();

  const std::filesystem::path diff = output / (name + ".diff.png");
  writePNG(image, fresh);
  writePNG(diffImage(*expected, image), diff);
  return ::testing::AssertionFailure() << name << ": " << differing << " of " << image.pixels.size()
                                       << " pixels differ; see " << fresh << " and " << diff;
}

}  // namespace ui::testing
