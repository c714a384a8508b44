#include "layout/Layout.h"

#include "layout/LayoutPass.h"
#include "resolve/ResolvedTree.h"

namespace ui {

LayoutTree layout(const View& view, ProposedSize proposal, const LayoutContext& context) {
  const ResolvedTree resolved = resolve(view, context.environment, context.localize);
  LayoutPass pass(context.measurer);
  LayoutTree tree;
  tree.root = pass.place(resolved.node, {}, proposal);
  tree.bounds = {{}, tree.root.frame.size};
  return tree;
}

LayoutTree layout(const View& view, Rect bounds, const LayoutContext& context) {
  const ResolvedTree resolved = resolve(view, context.environment, context.localize);
  LayoutPass pass(context.measurer);
  const ProposedSize proposal = ProposedSize::of(bounds.size);
  const Size size = pass.measure(resolved.node, proposal).size;
  const Point origin{bounds.origin.x + (bounds.size.width - size.width) / 2,
                     bounds.origin.y + (bounds.size.height - size.height) / 2};
  LayoutTree tree;
  tree.bounds = bounds;
  tree.root = pass.place(resolved.node, origin, proposal);
  return tree;
}

}  // namespace ui
