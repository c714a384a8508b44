#pragma once

#include "geometry/Geometry.h"
#include "layout/LayoutContext.h"
#include "layout/LayoutTree.h"
#include "layout/ProposedSize.h"
#include "view/View.h"

namespace ui {

// Lays `view` out: the view is proposed `proposal`, chooses its size and is placed at the
// origin. A pure function of its arguments: two calls give equal trees.
//
// Measurement may ask a child for its size several times with different proposals (stacks
// probe flexibility); each (view, proposal) pair is measured once per call.
LayoutTree layout(const View& view, ProposedSize proposal, const LayoutContext& context);

// Lays `view` out inside `bounds` as a hosting surface does: proposes the bounds' size and
// centres the chosen size in them.
LayoutTree layout(const View& view, Rect bounds, const LayoutContext& context);

}  // namespace ui
