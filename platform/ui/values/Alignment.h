/*
 * Small value types that say where content sits: per-axis alignments, text alignment, and a set of
 * edges held as a bit mask. Alignment pairs a horizontal with a vertical choice, and its nine
 * constants cover left, middle and right crossed with top, middle and bottom; the two text
 * baselines have no named pair. The constants are declared inside their struct and defined after
 * it, because a type is still incomplete within its own body.
 */
#pragma once

#include <cstdint>

namespace ui {

enum class HorizontalAlignment : std::uint8_t { leading, center, trailing };
enum class VerticalAlignment : std::uint8_t {
  top,
  center,
  bottom,
  firstTextBaseline,
  lastTextBaseline
};
enum class TextAlignment : std::uint8_t { leading, center, trailing };
enum class Axis : std::uint8_t { horizontal, vertical };

struct Alignment {
  HorizontalAlignment horizontal = HorizontalAlignment::center;
  VerticalAlignment vertical = VerticalAlignment::center;

  static const Alignment center, leading, trailing, top, bottom;
  static const Alignment topLeading, topTrailing, bottomLeading, bottomTrailing;
  friend bool operator==(const Alignment&, const Alignment&) = default;
};

inline constexpr Alignment Alignment::center{HorizontalAlignment::center,
                                             VerticalAlignment::center};
inline constexpr Alignment Alignment::leading{HorizontalAlignment::leading,
                                              VerticalAlignment::center};
inline constexpr Alignment Alignment::trailing{HorizontalAlignment::trailing,
                                               VerticalAlignment::center};
inline constexpr Alignment Alignment::top{HorizontalAlignment::center, VerticalAlignment::top};
inline constexpr Alignment Alignment::bottom{HorizontalAlignment::center,
                                             VerticalAlignment::bottom};
inline constexpr Alignment Alignment::topLeading{HorizontalAlignment::leading,
                                                 VerticalAlignment::top};
inline constexpr Alignment Alignment::topTrailing{HorizontalAlignment::trailing,
                                                  VerticalAlignment::top};
inline constexpr Alignment Alignment::bottomLeading{HorizontalAlignment::leading,
                                                    VerticalAlignment::bottom};
inline constexpr Alignment Alignment::bottomTrailing{HorizontalAlignment::trailing,
                                                     VerticalAlignment::bottom};

// A set of edges, for padding and safe areas.
struct EdgeSet {
  std::uint8_t bits = 0;

  static const EdgeSet top, leading, bottom, trailing, horizontal, vertical, all;
  // A subset test, not an overlap test: `all.contains(horizontal)` is 15 & 10 = 10, so true, while
  // `top.contains(vertical)` is 1 & 5 = 1, so false. The empty set is contained in every set.
  constexpr bool contains(EdgeSet other) const { return (bits & other.bits) == other.bits; }
  friend constexpr EdgeSet operator|(EdgeSet a, EdgeSet b) {
    // `|` promotes both operands to int, and braces refuse to narrow that back without the cast.
    return {static_cast<std::uint8_t>(a.bits | b.bits)};
  }
  friend bool operator==(const EdgeSet&, const EdgeSet&) = default;
};

// One bit per edge, so a union keeps its edges apart; `all` is the sum of the four.
inline constexpr EdgeSet EdgeSet::top{1};
inline constexpr EdgeSet EdgeSet::leading{2};
inline constexpr EdgeSet EdgeSet::bottom{4};
inline constexpr EdgeSet EdgeSet::trailing{8};
inline constexpr EdgeSet EdgeSet::horizontal{2 | 8};
inline constexpr EdgeSet EdgeSet::vertical{1 | 4};
inline constexpr EdgeSet EdgeSet::all{15};

}  // namespace ui
