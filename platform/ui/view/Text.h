#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "values/Color.h"
#include "values/Font.h"
#include "view/ViewModifiers.h"

namespace ui {

// A key into the extension's string table, resolved when the text is drawn; the key itself
// is shown when the table has no entry. Arguments fill the table entry's "%lld" specifiers.
struct LocalizedStringKey {
  std::string key;
  std::vector<std::int64_t> arguments;

  explicit LocalizedStringKey(std::string k) : key(std::move(k)) {}
  // The key that string interpolation builds from literal + integer + literal, e.g.
  // interpolating("", done, "") is the key "%lld" with the argument `done`.
  static LocalizedStringKey interpolating(std::string_view before, std::int64_t value,
                                          std::string_view after) {
    LocalizedStringKey k(std::string(before) + "%lld" + std::string(after));
    k.arguments.push_back(value);
    return k;
  }
  friend bool operator==(const LocalizedStringKey&, const LocalizedStringKey&) = default;
};

struct TextLineStyle {
  enum class Pattern { solid, dot, dash, dashDot, dashDotDot };
  Pattern pattern = Pattern::solid;
  std::optional<Color> color;  // none: the text's own colour
  friend bool operator==(const TextLineStyle&, const TextLineStyle&) = default;
};

// Attributes set over a whole attributed string.
struct AttributeContainer {
  std::optional<TextLineStyle> strikethroughStyle;
  friend bool operator==(const AttributeContainer&, const AttributeContainer&) = default;
};

struct AttributedString {
  std::string characters;
  AttributeContainer attributes;

  AttributedString(std::string text, AttributeContainer container = {})
      : characters(std::move(text)), attributes(std::move(container)) {}
  friend bool operator==(const AttributedString&, const AttributedString&) = default;
};

// A text view. Its own modifiers (`font`, `foregroundColor`) yield a Text again; the view
// modifiers it inherits wrap it like any view.
class Text : public ViewModifiers<Text> {
 public:
  using LineStyle = TextLineStyle;
  using Content = std::variant<std::string, LocalizedStringKey, AttributedString>;

  explicit Text(std::string verbatim) : content_(std::move(verbatim)) {}
  explicit Text(LocalizedStringKey key) : content_(std::move(key)) {}
  explicit Text(AttributedString attributed) : content_(std::move(attributed)) {}

  Text font(Font f) const {
    Text copy = *this;
    copy.font_ = f;
    return copy;
  }
  Text foregroundColor(Color c) const {
    Text copy = *this;
    copy.color_ = c;
    return copy;
  }

  const Content& content() const { return content_; }
  const std::optional<Font>& ownFont() const { return font_; }
  const std::optional<Color>& ownColor() const { return color_; }

  friend bool operator==(const Text&, const Text&) = default;

 private:
  Content content_;
  std::optional<Font> font_;
  std::optional<Color> color_;
};

}  // namespace ui
