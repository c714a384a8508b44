#pragma once

#include <optional>

#include "geometry/Geometry.h"

namespace ui {

// What a parent offers a child, one dimension at a time:
//   - none: no proposal; the child takes its ideal size (a text its one-line width, a shape
//     10 points, a spacer its minimum length);
//   - 0: as little as the child can take;
//   - a length, possibly `ui::infinity`: as much as the child wants within that length.
// Stacks probe children with 0 and infinity to learn how flexible they are.
struct ProposedSize {
  std::optional<double> width;
  std::optional<double> height;

  static constexpr ProposedSize unspecified() { return {}; }
  static constexpr ProposedSize zero() { return {0.0, 0.0}; }
  static constexpr ProposedSize infinite() { return {infinity, infinity}; }
  static constexpr ProposedSize of(Size size) { return {size.width, size.height}; }

  friend bool operator==(const ProposedSize&, const ProposedSize&) = default;
};

}  // namespace ui
