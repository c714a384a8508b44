#include "layout/Layout.h"

#include <algorithm>
#include <cmath>

#include "layout/LayoutPass.h"
#include "resolve/ResolvedTree.h"

namespace ui {
namespace {

// A length that is not a number proposes nothing, and a negative one as little as possible:
// the pass compares proposals, which needs them ordered.
std::optional<double> sane(std::optional<double> length) {
  if (!length || std::isnan(*length)) return std::nullopt;
  return std::max(0.0, *length);
}

}  // namespace

LayoutTree layout(const View& view, ProposedSize proposal, const LayoutContext& context) {
  proposal = {sane(proposal.width), sane(proposal.height)};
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
  const ProposedSize proposal{sane(bounds.size.width), sane(bounds.size.height)};
  const Size size = pass.measure(resolved.node, proposal).size;
  const Point origin{bounds.origin.x + (bounds.size.width - size.width) / 2,
                     bounds.origin.y + (bounds.size.height - size.height) / 2};
  LayoutTree tree;
  tree.bounds = bounds;
  tree.root = pass.place(resolved.node, origin, proposal);
  return tree;
}

}  // namespace ui
