#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "UI.h"

// Reading view values in tests: describe a tree as text, peel modifier chains, evaluate
// custom views and walk the tree in drawing order, so that tests compare tables of values.
namespace viewtree {

// One line that names every node, value and modifier, e.g.
//   Image("calendar").font(caption.semibold).frame(maxWidth=inf, alignment=center)
// Custom views show as their type name; `describe(view, env)` evaluates them first.
std::string describe(const ui::View& view);
std::string describe(const ui::View& view, const ui::EnvironmentValues& env);
std::string describe(const ui::Font& font);
std::string describe(const ui::Color& color);
std::string describe(const ui::ShapeStyle& style);
std::string describe(const ui::Modifier& modifier);

// The view inside its modifiers, with the modifiers in the order applied (innermost first).
struct Peeled {
  ui::View base;
  std::vector<ui::Modifier> modifiers;
};
Peeled peel(const ui::View& view);

// The names of the modifiers in the order applied: {"font", "foregroundStyle", "frame"}.
std::vector<std::string> modifierNames(const ui::View& view);

template <class Payload>
bool holds(const ui::View& view) {
  return std::holds_alternative<Payload>(view.node().payload);
}
// The node's payload; throws std::bad_variant_access when it is of another kind.
template <class Payload>
const Payload& as(const ui::View& view) {
  return std::get<Payload>(view.node().payload);
}

// The first modifier of this kind in the chain, if any.
template <class M>
std::optional<M> modifier(const ui::View& view) {
  for (const ui::Modifier& each : peel(view).modifiers)
    if (const M* found = std::get_if<M>(&each)) return *found;
  return std::nullopt;
}

// A custom view's body for this environment (again and again until the view is no custom
// view); any other view unchanged.
ui::View evaluate(const ui::View& view, const ui::EnvironmentValues& env = {});

// What a stack lays out from its content: fixed groups, conditional branches, present optionals
// and lists flattened into their elements, absent optionals gone.
std::vector<ui::View> flattened(const std::vector<ui::View>& content);
std::vector<ui::View> flattened(const ui::View& content);
// The laid-out children of a stack (after peeling its modifiers).
std::vector<ui::View> stackChildren(const ui::View& stack);

// Every element of the tree in drawing order, custom views evaluated with `env`. An element
// is a view with its whole modifier chain (peel() it for the node inside); it comes before
// its content, and its content before the contents of its backgrounds and overlays.
std::vector<ui::View> elements(const ui::View& view, const ui::EnvironmentValues& env = {});

// The string a text shows: verbatim, the key of a localised text, an attributed string's
// characters.
std::string textString(const ui::Text& text);
// Every text's string, in drawing order.
std::vector<std::string> texts(const ui::View& view, const ui::EnvironmentValues& env = {});
// Every symbol name, in drawing order.
std::vector<std::string> symbols(const ui::View& view, const ui::EnvironmentValues& env = {});

// The n-th (0-based) element whose node is of this kind, in drawing order, or nothing.
template <class Payload>
std::optional<ui::View> nth(const ui::View& view, std::size_t n,
                            const ui::EnvironmentValues& env = {}) {
  for (const ui::View& element : elements(view, env))
    if (holds<Payload>(peel(element).base) && n-- == 0) return element;
  return std::nullopt;
}

ui::EnvironmentValues environment(ui::ColorScheme scheme);

}  // namespace viewtree
