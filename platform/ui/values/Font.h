#pragma once

#include <cstdint>
#include <optional>

namespace ui {

// A font as views ask for it: a dynamic text style or a fixed system size, with a weight and
// a design. Point sizes and line heights are resolved by the layout.
class Font {
 public:
  enum class TextStyle : std::uint8_t {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
  };
  enum class Weight : std::uint8_t {
    ultraLight,
    thin,
    light,
    regular,
    medium,
    semibold,
    bold,
    heavy,
    black
  };
  // `default_` stands for the platform's `default` design (a C++ keyword).
  enum class Design : std::uint8_t { default_, rounded, serif, monospaced };

  static const Font largeTitle, title, title2, title3, headline, body, callout, subheadline,
      footnote, caption, caption2;

  static Font system(double size, Weight weight = Weight::regular,
                     Design design = Design::default_) {
    return Font(std::nullopt, size, weight, design);
  }

  Font weight(Weight w) const {
    Font copy = *this;
    copy.weight_ = w;
    return copy;
  }

  // The text style, or none for a fixed-size system font.
  std::optional<TextStyle> textStyle() const { return style_; }
  double size() const { return size_; }  // the fixed size; 0 for a text style
  std::optional<Weight> fontWeight() const { return weight_; }  // none: the style's own weight
  Design design() const { return design_; }

  friend bool operator==(const Font&, const Font&) = default;

 private:
  constexpr Font(std::optional<TextStyle> style, double size, std::optional<Weight> weight,
                 Design design)
      : style_(style), size_(size), weight_(weight), design_(design) {}
  static constexpr Font style(TextStyle s) { return Font(s, 0, std::nullopt, Design::default_); }

  std::optional<TextStyle> style_;
  double size_;
  std::optional<Weight> weight_;
  Design design_;
};

inline const Font Font::largeTitle = Font::style(TextStyle::largeTitle);
inline const Font Font::title = Font::style(TextStyle::title);
inline const Font Font::title2 = Font::style(TextStyle::title2);
inline const Font Font::title3 = Font::style(TextStyle::title3);
inline const Font Font::headline = Font::style(TextStyle::headline);
inline const Font Font::body = Font::style(TextStyle::body);
inline const Font Font::callout = Font::style(TextStyle::callout);
inline const Font Font::subheadline = Font::style(TextStyle::subheadline);
inline const Font Font::footnote = Font::style(TextStyle::footnote);
inline const Font Font::caption = Font::style(TextStyle::caption);
inline const Font Font::caption2 = Font::style(TextStyle::caption2);

}  // namespace ui
