/*
 * Works out how large a view is for the size its parent offers, and where the slots of a stack go
 * inside it. A request enters at measure, peels the modifiers off from the outside in, reaches the
 * bare content, and adjusts size and baselines on the way back out. Content with several slots
 * goes to arrange, which measures those slots through the same entry, so the two recurse down the
 * tree. Results are cached by node address and proposal, so nodes must keep their address and
 * content for as long as a pass uses them.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "layout/LayoutPass.h"

namespace ui {
namespace {

std::optional<double> along(ProposedSize p, Axis axis) {
  return axis == Axis::horizontal ? p.width : p.height;
}

// The inverse of along: puts a main and a cross length back into width and height, so the stack
// code below is written once for both axes.
ProposedSize make(Axis axis, std::optional<double> main, std::optional<double> cross) {
  return axis == Axis::horizontal ? ProposedSize{main, cross} : ProposedSize{cross, main};
}

double mainLength(Size s, Axis axis) {
  return axis == Axis::horizontal ? s.width : s.height;
}

// Where a slot's alignment guide lies, from its top (vertical) or leading edge (horizontal).
double guide(VerticalAlignment alignment, const Measured& m) {
  switch (alignment) {
    case VerticalAlignment::top:
      return 0;
    case VerticalAlignment::center:
      return m.size.height / 2;
    case VerticalAlignment::bottom:
      return m.size.height;
    case VerticalAlignment::firstTextBaseline:
      // A slot without a text baseline lines up by its bottom edge, so a plain shape beside a text
      // stands on the text's baseline.
      return m.firstBaseline.value_or(m.size.height);
    case VerticalAlignment::lastTextBaseline:
      return m.lastBaseline.value_or(m.size.height);
  }
  return 0;
}

double guide(HorizontalAlignment alignment, const Measured& m) {
  switch (alignment) {
    case HorizontalAlignment::leading:
      return 0;
    case HorizontalAlignment::center:
      return m.size.width / 2;
    case HorizontalAlignment::trailing:
      return m.size.width;
  }
  return 0;
}

// Infinite guides make an offset infinite, or NaN for infinity minus infinity. Such an offset
// becomes 0, so that no slot is placed at a position that is not a number.
double finite(double value) {
  return std::isfinite(value) ? value : 0;
}

// Offsets that line up every slot's guide, and the extent they cover.
template <class GuideOf>
std::vector<double> alignedOffsets(std::size_t count, GuideOf guideOf) {
  std::vector<double> guides(count);
  double maxGuide = 0;
  for (std::size_t i = 0; i < count; ++i) {
    guides[i] = guideOf(i);
    // The first guide replaces the starting 0 even when it is negative, so the slot with the
    // largest guide gets offset 0. Guides of 10 and 25 give offsets 15 and 0: both guides then lie
    // at 25.
    if (i == 0 || guides[i] > maxGuide) maxGuide = guides[i];
  }
  std::vector<double> offsets(count);
  for (std::size_t i = 0; i < count; ++i) offsets[i] = finite(maxGuide - guides[i]);
  return offsets;
}

// A spacer as it stands, without frames or padding of its own.
bool isBareSpacer(const ResolvedNode& node) {
  return node.kind == ResolvedKind::spacer && !node.hasLayoutModifier();
}

}  // namespace

// Walks depth first, so slots come out in source order. A transparent node adds its children's
// slots in place of itself, and a stack then spaces those as if they were its own children. The
// pointers refer into the node tree; they own nothing.
void appendSlots(const ResolvedNode& node, std::vector<const ResolvedNode*>& slots) {
  if (node.isTransparent()) {
    for (const ResolvedNode& child : node.children) appendSlots(child, slots);
  } else if (!node.isAbsent()) {
    slots.push_back(&node);
  }
}

StackParams stackParams(const ResolvedNode& node) {
  StackParams params;
  if (const auto* v = std::get_if<VStackNode>(&node.node->payload)) {
    params.axis = Axis::vertical;
    params.alignment = {v->alignment, VerticalAlignment::top};
    params.spacing = v->spacing.value_or(kDefaultSpacing);
  } else if (const auto* h = std::get_if<HStackNode>(&node.node->payload)) {
    params.axis = Axis::horizontal;
    params.alignment = {HorizontalAlignment::leading, h->alignment};
    params.spacing = h->spacing.value_or(kDefaultSpacing);
  } else if (const auto* z = std::get_if<ZStackNode>(&node.node->payload)) {
    params.overlaid = true;
    params.alignment = z->alignment;
  } else if (node.kind == ResolvedKind::label) {
    // The icon stands on the title's first baseline, a little over a quarter of the font's
    // size before it.
    params.axis = Axis::horizontal;
    params.alignment = {HorizontalAlignment::leading, VerticalAlignment::firstTextBaseline};
    // Doubling before rounding and halving after it rounds to the nearest half point: a 17 point
    // font gives 4.59, doubled 9.18, rounded 9, so a spacing of 4.5.
    params.spacing = std::round(node.font.pointSize * 0.27 * 2) / 2;
  } else {
    // View-builder content with several views where no stack holds them: stacked vertically.
    params.axis = Axis::vertical;
    params.alignment = Alignment::center;
    params.spacing = kDefaultSpacing;
  }
  return params;
}

// The has_value flags keep "no proposal" apart from a proposal of 0; both would otherwise give the
// same key, though a text answers them with different sizes.
LayoutPass::Key LayoutPass::key(const void* node, std::size_t level, ProposedSize p) {
  return {node,
          level,
          p.width.has_value(),
          p.width.value_or(0),
          p.height.has_value(),
          p.height.value_or(0)};
}

Measured LayoutPass::measure(const ResolvedNode& node, ProposedSize proposal) {
  return measureLevel(node, node.modifiers.size(), proposal);
}

// A level counts the modifiers applied so far, from the innermost: 0 is the bare content, and
// level n is the view inside modifiers[0] to modifiers[n - 1]. A layout modifier changes the
// proposal on the way in and the size on the way out: with padding of 10 on all edges, a proposed
// width of 100 reaches the content as 80, and a content width of 60 comes back as 80. Other
// modifiers pass both through untouched.
Measured LayoutPass::measureLevel(const ResolvedNode& node, std::size_t level,
                                  ProposedSize proposal) {
  const Key k = key(&node, level, proposal);
  if (auto it = measured_.find(k); it != measured_.end()) return it->second;
  Measured result;
  if (level == 0) {
    result = measureContent(node, proposal);
  } else {
    const Modifier& modifier = *node.modifiers[level - 1].modifier;
    if (isLayoutModifier(modifier)) {
      const Measured inner = measureLevel(node, level - 1, innerProposal(modifier, proposal));
      result = outerMeasured(modifier, proposal, inner);
    } else {
      result = measureLevel(node, level - 1, proposal);
    }
  }
  measured_.emplace(k, result);
  return result;
}

Measured LayoutPass::measureContent(const ResolvedNode& node, ProposedSize p) {
  auto orDefault = [](std::optional<double> length, double fallback) {
    return length.value_or(fallback);
  };
  switch (node.kind) {
    case ResolvedKind::text: {
      const TextResult& text = measureText(node, p);
      return {text.measurement.size, text.measurement.firstBaseline, text.measurement.lastBaseline};
    }
    case ResolvedKind::image:
      if (!node.symbol) return {};
      return {node.symbol->size, node.symbol->baseline, node.symbol->baseline};
    case ResolvedKind::spacer: {
      const auto& spacer = std::get<SpacerNode>(node.node->payload);
      // A minimum that is not a length is none at all.
      const double length = spacer.minLength.value_or(kDefaultSpacing);
      // The comparison is false for NaN as well as for negative lengths, so both end up as 0.
      const double minimum = length >= 0 ? length : 0.0;
      auto flexible = [&](std::optional<double> length) {
        return std::max(minimum, length.value_or(minimum));
      };
      if (!node.stackAxis) return {{flexible(p.width), flexible(p.height)}};
      // In a stack: flexible along the stack's axis only, nothing across it.
      if (*node.stackAxis == Axis::horizontal) return {{flexible(p.width), 0}};
      return {{0, flexible(p.height)}};
    }
    case ResolvedKind::empty:
      return {};
    case ResolvedKind::progressView:
      return {{orDefault(p.width, kDefaultShapeLength), kProgressViewHeight}};
    case ResolvedKind::linearGradient:
    case ResolvedKind::shape:
      return {{orDefault(p.width, kDefaultShapeLength), orDefault(p.height, kDefaultShapeLength)}};
    case ResolvedKind::label:
    case ResolvedKind::vstack:
    case ResolvedKind::hstack:
    case ResolvedKind::zstack:
      return arrange(node, p).result;
    case ResolvedKind::tuple:
    case ResolvedKind::optional:
    case ResolvedKind::conditional:
    case ResolvedKind::forEach:
    case ResolvedKind::anyView:
    case ResolvedKind::custom: {
      std::vector<const ResolvedNode*> slots;
      for (const ResolvedNode& child : node.children) appendSlots(child, slots);
      if (slots.empty()) return {};
      // A single slot gets the proposal as it stands, without the stack's probing and shares.
      // placeContent makes the same distinction, and the two must agree or the view is drawn at
      // another size than it was measured.
      if (slots.size() == 1) return measure(*slots.front(), p);
      return arrange(node, p).result;
    }
  }
  return {};
}

// Shared by measuring and placing: placeContent asks with the proposal that measureContent saw and
// gets the stored slots, offsets and proposals back. Nested containers are arranged, and stored,
// while this one is still being computed.
const Arrangement& LayoutPass::arrange(const ResolvedNode& node, ProposedSize proposal) {
  const Key k = key(&node, 0, proposal);
  if (auto it = arrangements_.find(k); it != arrangements_.end()) return it->second;
  std::vector<const ResolvedNode*> slots;
  for (const ResolvedNode& child : node.children) appendSlots(child, slots);
  return arrangements_.emplace(k, computeArrangement(std::move(slots), stackParams(node), proposal))
      .first->second;
}

Arrangement LayoutPass::computeArrangement(std::vector<const ResolvedNode*> slots,
                                           const StackParams& params, ProposedSize p) {
  Arrangement a;
  const std::size_t n = slots.size();
  a.slots = std::move(slots);
  a.proposals.assign(n, p);
  a.offsets.assign(n, Point{});
  // Besides giving an empty container zero size, this guards the n - 1 below, which is unsigned
  // and would wrap to a huge count for n = 0.
  if (n == 0) return a;
  std::vector<Measured> sizes(n);

  if (params.overlaid) {
    // Overlaid slots do not compete for space: each is offered the whole proposal, and the
    // container becomes just large enough to hold them once their guides are lined up.
    for (std::size_t i = 0; i < n; ++i) sizes[i] = measure(*a.slots[i], p);
    const auto xs = alignedOffsets(
        n, [&](std::size_t i) { return guide(params.alignment.horizontal, sizes[i]); });
    const auto ys = alignedOffsets(
        n, [&](std::size_t i) { return guide(params.alignment.vertical, sizes[i]); });
    Size extent;
    for (std::size_t i = 0; i < n; ++i) {
      a.offsets[i] = {xs[i], ys[i]};
      extent.width = std::max(extent.width, xs[i] + sizes[i].size.width);
      extent.height = std::max(extent.height, ys[i] + sizes[i].size.height);
    }
    a.result.size = extent;
  } else {
    const Axis axis = params.axis;
    const Axis crossAxis = axis == Axis::horizontal ? Axis::vertical : Axis::horizontal;
    const std::optional<double> mainProposal = along(p, axis);
    const std::optional<double> crossProposal = along(p, crossAxis);
    const double totalSpacing = params.spacing * static_cast<double>(n - 1);

    // With no length to divide, each slot takes its ideal length along the axis; only the cross
    // proposal is handed on.
    if (!mainProposal) {
      for (std::size_t i = 0; i < n; ++i) {
        a.proposals[i] = make(axis, std::nullopt, crossProposal);
        sizes[i] = measure(*a.slots[i], a.proposals[i]);
      }
    } else {
      // Least flexible first, each offered an even share of what is left. Spacers only take
      // what the other views leave: they are set aside at their minimum length while the
      // others are offered their shares, then share the rest, so that a text beside a spacer
      // wraps within the whole row and not within half of it.
      std::vector<double> flexibility(n);
      std::vector<bool> spacer(n);
      double reserved = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double most =
            mainLength(measure(*a.slots[i], make(axis, infinity, crossProposal)).size, axis);
        const double least =
            mainLength(measure(*a.slots[i], make(axis, 0.0, crossProposal)).size, axis);
        const double f = most - least;
        // A slot that is infinite at both probes gives infinity minus infinity, which is NaN. It
        // counts as fully flexible, since a NaN would also break the ordering the sort below
        // relies on.
        flexibility[i] = std::isnan(f) ? infinity : f;
        spacer[i] = isBareSpacer(*a.slots[i]);
        if (spacer[i]) reserved += least;
      }
      std::vector<std::size_t> order(n);
      std::iota(order.begin(), order.end(), 0);
      // Stable, so that equally flexible slots are served in source order and the result does not
      // depend on the sort's internals.
      std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
        return flexibility[l] < flexibility[r];
      });
      auto offerShares = [&](auto&& take, double space) {
        std::size_t left =
            static_cast<std::size_t>(std::count_if(order.begin(), order.end(), take));
        for (std::size_t i : order) {
          if (!take(i)) continue;
          // The count includes the slot being served, so it is at least 1 here. With 284 to share
          // between a fixed 50 and two shapes, the first is offered about 94.7 and takes 50; the
          // shapes then get 234 / 2 = 117 each. Space goes negative when slots take more than
          // their share, and becomes NaN once an infinite length is taken from infinite space. The
          // 0.0 must stay the first argument: max(0.0, NaN) gives 0.0, while the reverse gives
          // NaN.
          const double share = std::max(0.0, space) / static_cast<double>(left--);
          a.proposals[i] = make(axis, share, crossProposal);
          sizes[i] = measure(*a.slots[i], a.proposals[i]);
          space -= mainLength(sizes[i].size, axis);
        }
        return space;
      };
      // For a row of 300 with spacing 8, texts of 100 and 80 and a spacer of at least 20, the
      // texts share 300 - 16 - 20 = 264 and leave 84.
      const double rest = offerShares([&](std::size_t i) { return !spacer[i]; },
                                      *mainProposal - totalSpacing - reserved);
      // The spacers get their reserve back on top of the rest, 84 + 20 = 104 in that row. When the
      // others overflow, the offer drops below the reserve, but a spacer still takes its minimum
      // and the stack grows past its proposal.
      offerShares([&](std::size_t i) { return bool(spacer[i]); }, rest + reserved);
    }

    const auto cross = alignedOffsets(n, [&](std::size_t i) {
      return axis == Axis::horizontal ? guide(params.alignment.vertical, sizes[i])
                                      : guide(params.alignment.horizontal, sizes[i]);
    });
    double position = 0, crossExtent = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Size s = sizes[i].size;
      if (axis == Axis::horizontal) {
        a.offsets[i] = {position, cross[i]};
        crossExtent = std::max(crossExtent, cross[i] + s.height);
      } else {
        a.offsets[i] = {cross[i], position};
        crossExtent = std::max(crossExtent, cross[i] + s.width);
      }
      // Spacing goes between slots, not after the last one, so position ends as the stack's full
      // length.
      position += mainLength(s, axis) + (i + 1 < n ? params.spacing : 0);
    }
    // The size is what the slots really cover, which can be less or more than the proposal.
    a.result.size =
        axis == Axis::horizontal ? Size{position, crossExtent} : Size{crossExtent, position};
  }

  // The container's baselines: its top-most first and bottom-most last text baseline.
  for (std::size_t i = 0; i < n; ++i) {
    // Slot baselines are measured from the slot's own top, so its offset is added: a slot at y 30
    // with a baseline at 12 counts as 42. Without any text the container's baselines stay unset.
    const double y = a.offsets[i].y;
    if (sizes[i].firstBaseline) {
      const double first = y + *sizes[i].firstBaseline;
      if (!a.result.firstBaseline || first < *a.result.firstBaseline)
        a.result.firstBaseline = first;
    }
    if (sizes[i].lastBaseline) {
      const double last = y + *sizes[i].lastBaseline;
      if (!a.result.lastBaseline || last > *a.result.lastBaseline) a.result.lastBaseline = last;
    }
  }
  return a;
}

}  // namespace ui
