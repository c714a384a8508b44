#include "layout/LayoutTree.h"

namespace ui {
namespace {

std::optional<ContainerBackground> find(const LayoutNode& node) {
  // The outermost modifier first: it is the one the host sees.
  for (auto it = node.modifiers.rbegin(); it != node.modifiers.rend(); ++it)
    if (const auto* m = std::get_if<ContainerBackgroundModifier>(&it->modifier))
      return ContainerBackground{m->placement, m->alignment, m->content,
                                 it->environment ? *it->environment : EnvironmentValues{}};
  for (const LayoutNode& child : node.children)
    if (auto found = find(child)) return found;
  return std::nullopt;
}

}  // namespace

std::optional<ContainerBackground> containerBackground(const LayoutTree& tree) {
  return find(tree.root);
}

}  // namespace ui
