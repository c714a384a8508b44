#pragma once

#include <cstdint>

namespace ui {

enum class ColorScheme { light, dark };

// A colour as views name it. Named colours (primary, secondary, orange) resolve for the colour
// scheme at drawing time; sRGB colours are fixed. `opacity` multiplies the alpha.
class Color {
 public:
  enum class Name : std::uint8_t { rgb, white, black, orange, primary, secondary, clear };

  static Color sRGB(double red, double green, double blue, double opacity = 1) {
    return Color(Name::rgb, red, green, blue, opacity);
  }

  static const Color white, black, orange, primary, secondary, clear;

  Color opacity(double factor) const {
    Color copy = *this;
    copy.alpha_ *= factor;
    return copy;
  }

  Name name() const { return name_; }
  double red() const { return red_; }
  double green() const { return green_; }
  double blue() const { return blue_; }
  double alpha() const { return alpha_; }

  friend bool operator==(const Color&, const Color&) = default;

 private:
  constexpr Color(Name name, double r, double g, double b, double a)
      : name_(name), red_(r), green_(g), blue_(b), alpha_(a) {}

  Name name_;
  double red_, green_, blue_, alpha_;
};

inline const Color Color::white = Color(Name::white, 1, 1, 1, 1);
inline const Color Color::black = Color(Name::black, 0, 0, 0, 1);
inline const Color Color::orange = Color(Name::orange, 0, 0, 0, 1);
inline const Color Color::primary = Color(Name::primary, 0, 0, 0, 1);
inline const Color Color::secondary = Color(Name::secondary, 0, 0, 0, 1);
inline const Color Color::clear = Color(Name::clear, 0, 0, 0, 0);

// A colour with every name resolved: what drawing uses.
struct RGBA {
  double red = 0, green = 0, blue = 0, alpha = 1;
  friend bool operator==(const RGBA&, const RGBA&) = default;
};

}  // namespace ui
