#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "values/Alignment.h"
#include "values/Color.h"
#include "values/Font.h"
#include "values/ShapeStyle.h"
#include "values/StrokeStyle.h"

namespace ui {

// Values that flow down the view tree. The framework's own values are fields; frameworks
// built on top (the widget framework's family, say) add keys of their own:
//
//   struct WidgetFamilyKey { using Value = WidgetFamily; static Value defaultValue() {...} };
//   env.set<WidgetFamilyKey>(WidgetFamily::systemMedium);
//
// Copies are cheap; setting a value never changes another copy.
struct EnvironmentValues {
  ColorScheme colorScheme = ColorScheme::light;
  std::optional<Font> font;                  // none: the body style
  std::vector<ShapeStyle> foregroundStyles;  // empty: primary; one per symbol layer
  std::optional<Color> tint;
  std::optional<int> lineLimit;
  double minimumScaleFactor = 1;
  TextAlignment multilineTextAlignment = TextAlignment::leading;
  SymbolRenderingMode symbolRenderingMode = SymbolRenderingMode::monochrome;

  template <class Key>
  typename Key::Value get() const {
    for (const auto& [type, value] : extensions_)
      if (type == std::type_index(typeid(Key)))
        return *std::static_pointer_cast<const typename Key::Value>(value);
    return Key::defaultValue();
  }

  template <class Key>
  void set(typename Key::Value value) {
    auto stored = std::make_shared<const typename Key::Value>(std::move(value));
    for (auto& [type, slot] : extensions_)
      if (type == std::type_index(typeid(Key))) {
        slot = std::move(stored);
        return;
      }
    extensions_.emplace_back(std::type_index(typeid(Key)), std::move(stored));
  }

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> extensions_;
};

struct ColorSchemeKey {
  using Value = ColorScheme;
  static Value defaultValue() { return ColorScheme::light; }
};

// An environment property of a custom view: filled from the environment where the view is
// drawn, anew for every drawing. Views list theirs in `environmentProperties()`.
template <class Key>
class Environment {
 public:
  using Value = typename Key::Value;

  const Value& operator*() const { return value_; }
  const Value* operator->() const { return &value_; }
  const Value& wrappedValue() const { return value_; }

  void update(const EnvironmentValues& env) { value_ = readValue(env); }

 private:
  static Value readValue(const EnvironmentValues& env) {
    if constexpr (std::is_same_v<Key, ColorSchemeKey>)
      return env.colorScheme;
    else
      return env.get<Key>();
  }

  Value value_ = Key::defaultValue();
};

}  // namespace ui
