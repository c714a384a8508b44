/*
 * Turns measured views into a tree of frames, each node carrying its content, paint and modifiers.
 * Placing a node takes an origin and a proposal, walks the modifiers inwards while narrowing the
 * rectangle, then fills in the content and the children. Sizes come from the same measuring calls
 * and caches that sized the parent, so the proposals used here have to match the ones used there.
 * The children keep the shape of the view tree: content that lends its slots to a stack still gets
 * a node, with a frame drawn around what it holds.
 */
#include <algorithm>

#include "layout/LayoutPass.h"

namespace ui {
namespace {

Point plus(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}

// The smallest rectangle holding both: one of 10 by 10 at (0, 0) and another of 10 by 10 at (20,
// 5) give 30 by 15 at (0, 0).
Rect unionOf(const Rect& a, const Rect& b) {
  const double x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  const double x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace

PaintContext paintContext(const EnvironmentValues& env) {
  return {env.colorScheme, env.foregroundStyles, env.tint, env.symbolRenderingMode};
}

// Keeps what tells one state of view-builder content from another: whether it is present, which
// branch was taken, or the ids of its items. Other nodes have no such state and give an empty
// content.
LayoutContent identityContent(const ResolvedNode& node) {
  IdentityLayout identity;
  if (const auto* optional = std::get_if<OptionalNode>(&node.node->payload))
    identity.present = optional->content.has_value();
  else if (const auto* conditional = std::get_if<ConditionalNode>(&node.node->payload))
    identity.branch = conditional->branch;
  else if (const auto* list = std::get_if<ForEachNode>(&node.node->payload))
    identity.ids = list->ids;
  else
    return std::monostate{};
  return identity;
}

// Mirrors measureLevel from the outside in. With padding of 10 on all edges, a content of 60 by 20
// and origin (0, 0), the frame is 80 by 40 and the content frame ends up at (10, 10) with 60 by
// 20.
LayoutNode LayoutPass::place(const ResolvedNode& node, Point origin, ProposedSize proposal) {
  LayoutNode out;
  out.type = node.type;
  out.paint = paintContext(*node.environment);
  Rect rect{origin, measure(node, proposal).size};
  out.frame = rect;
  out.modifiers.reserve(node.modifiers.size());

  // From the outside in: each modifier's bounds hold the view it wraps. The list is built
  // outermost first and turned round at the end, so it reads innermost first.
  ProposedSize p = proposal;
  for (std::size_t level = node.modifiers.size(); level > 0; --level) {
    const ResolvedModifier& applied = node.modifiers[level - 1];
    const Modifier& modifier = *applied.modifier;
    // Records the rectangle before this modifier narrows it, so a padding's bounds include its
    // insets. Modifiers that do not affect layout get the bounds of the view they wrap.
    LaidOutModifier& laidOut =
        out.modifiers.emplace_back(LaidOutModifier{modifier, rect, {}, applied.environment});
    // One modifier that hides is enough; another one with false does not undo it.
    if (const auto* hidden = std::get_if<AccessibilityHiddenModifier>(&modifier))
      out.accessibilityHidden = out.accessibilityHidden || hidden->hidden;
    // Only a background or an overlay may carry content here: for another kind, the std::get of
    // OverlayModifier throws. A new modifier with content needs its own branch.
    if (!applied.content.empty()) {
      // Backgrounds and overlays are offered the size of the view they decorate.
      const Alignment alignment = std::holds_alternative<BackgroundModifier>(modifier)
                                      ? std::get<BackgroundModifier>(modifier).alignment
                                      : std::get<OverlayModifier>(modifier).alignment;
      const ResolvedNode& decoration = applied.content.front();
      const ProposedSize offered = ProposedSize::of(rect.size);
      const Size size = measure(decoration, offered).size;
      laidOut.content.push_back(
          place(decoration, plus(rect.origin, alignedOffset(alignment, rect.size, size)), offered));
    }
    if (isLayoutModifier(modifier)) {
      // The same inner proposal as in measureLevel, so the size comes from the cache and agrees
      // with the one the outer size was built from.
      const ProposedSize inner = innerProposal(modifier, p);
      const Size size = measureLevel(node, level - 1, inner).size;
      rect = {plus(rect.origin, innerOffset(modifier, rect.size, size)), size};
      p = inner;
    }
  }
  std::reverse(out.modifiers.begin(), out.modifiers.end());
  out.contentFrame = rect;
  // By now p is the proposal that reached the bare content, and rect its frame. Passing the
  // original proposal instead would pick another text result or arrangement than the one measured.
  placeContent(node, rect, p, out);
  return out;
}

void LayoutPass::placeContent(const ResolvedNode& node, Rect rect, ProposedSize p,
                              LayoutNode& out) {
  const EnvironmentValues& env = *node.environment;
  switch (node.kind) {
    case ResolvedKind::text: {
      // Asks with the proposal used for measuring, so the scale, line limit and cut text drawn are
      // those behind the measured size.
      const TextResult& text = measureText(node, p);
      const Text& view = std::get<TextNode>(node.node->payload).text;
      TextLayout layout;
      layout.string = text.text;
      layout.font = text.font;
      layout.scale = text.scale;
      layout.truncated = text.measurement.truncated;
      layout.lineCount = text.measurement.lineCount;
      layout.lineLimit = text.lineLimit;
      layout.alignment = env.multilineTextAlignment;
      layout.color = view.ownColor();
      if (const auto* attributed = std::get_if<AttributedString>(&view.content()))
        layout.strikethrough = attributed->attributes.strikethroughStyle;
      layout.firstBaseline = text.measurement.firstBaseline;
      out.content = std::move(layout);
      return;
    }
    case ResolvedKind::image:
      out.content = ImageLayout{std::get<ImageNode>(node.node->payload).systemName,
                                node.font.pointSize, node.font.weight, node.symbol};
      return;
    case ResolvedKind::shape:
      out.content = ShapeLayout{std::get<ShapeNode>(node.node->payload)};
      return;
    case ResolvedKind::linearGradient:
      out.content = GradientLayout{std::get<LinearGradientNode>(node.node->payload)};
      return;
    case ResolvedKind::progressView: {
      const auto& progress = std::get<ProgressViewNode>(node.node->payload);
      out.content = ProgressLayout{progress.value, progress.total};
      return;
    }
    case ResolvedKind::spacer:
    case ResolvedKind::empty:
      return;
    default:
      break;
  }

  // Containers and view-builder content: place the slots, then rebuild the children's shape.
  std::vector<const ResolvedNode*> slots;
  for (const ResolvedNode& child : node.children) appendSlots(child, slots);
  std::vector<SlotPlacement> placements;
  const bool container = node.kind == ResolvedKind::label || node.kind == ResolvedKind::vstack ||
                         node.kind == ResolvedKind::hstack || node.kind == ResolvedKind::zstack;
  // A real container is arranged even around a single slot. Other content with one slot hands its
  // origin and proposal straight on, as measureContent does.
  if (container || slots.size() > 1) {
    // What is needed is copied into placements before any child is placed, since placing children
    // can itself add arrangements to the cache.
    const Arrangement& a = arrange(node, p);
    for (std::size_t i = 0; i < a.slots.size(); ++i)
      placements.push_back({a.slots[i], plus(rect.origin, a.offsets[i]), a.proposals[i]});
  } else if (slots.size() == 1) {
    placements.push_back({slots.front(), rect.origin, p});
  }
  // The spacing is passed on as the view states it, so it stays unset where the arrangement used
  // the default.
  if (const auto* v = std::get_if<VStackNode>(&node.node->payload))
    out.content =
        StackLayout{Axis::vertical, false, {v->alignment, VerticalAlignment::center}, v->spacing};
  else if (const auto* h = std::get_if<HStackNode>(&node.node->payload))
    out.content = StackLayout{
        Axis::horizontal, false, {HorizontalAlignment::center, h->alignment}, h->spacing};
  else if (const auto* z = std::get_if<ZStackNode>(&node.node->payload))
    out.content = StackLayout{Axis::vertical, true, z->alignment, std::nullopt};
  else
    out.content = identityContent(node);

  out.children.reserve(node.children.size());
  for (const ResolvedNode& child : node.children)
    out.children.push_back(placeChild(child, placements, rect.origin));
}

LayoutNode LayoutPass::placeChild(const ResolvedNode& child,
                                  const std::vector<SlotPlacement>& placements,
                                  Point fallbackOrigin) {
  // Slots are matched by address, so child must be the very object appendSlots visited and not a
  // copy of it.
  for (const SlotPlacement& placement : placements)
    if (placement.slot == &child) return place(child, placement.origin, placement.proposal);

  // A view that takes no slot (EmptyView, an unknown symbol) is empty, where the slots begin.
  if (!child.isTransparent()) return place(child, fallbackOrigin, ProposedSize{});

  // Content that lends its slots to the stack: its frame covers its children's.
  LayoutNode out;
  out.type = child.type;
  out.paint = paintContext(*child.environment);
  out.content = identityContent(child);
  bool any = false;
  for (const ResolvedNode& grandchild : child.children) {
    LayoutNode placed = placeChild(grandchild, placements, fallbackOrigin);
    // Empty children are left out of the union. They sit at the fallback origin, and counting one
    // at (0, 0) would stretch a frame that begins at (10, 10). Both lengths must be 0: a spacer of
    // no width but some height still counts.
    const bool empty = placed.frame.size.width == 0 && placed.frame.size.height == 0;
    if (!empty) {
      out.frame = any ? unionOf(out.frame, placed.frame) : placed.frame;
      any = true;
    }
    out.children.push_back(std::move(placed));
  }
  if (!any) out.frame = {fallbackOrigin, {}};
  out.contentFrame = out.frame;
  // Runs from the innermost modifier outwards, which gives the list the same order that place
  // reaches by reversing its own.
  for (const ResolvedModifier& applied : child.modifiers) {
    LaidOutModifier laidOut{*applied.modifier, out.frame, {}, applied.environment};
    if (const auto* hidden = std::get_if<AccessibilityHiddenModifier>(applied.modifier))
      out.accessibilityHidden = out.accessibilityHidden || hidden->hidden;
    if (!applied.content.empty()) {
      const ProposedSize offered = ProposedSize::of(out.frame.size);
      laidOut.content.push_back(place(applied.content.front(), out.frame.origin, offered));
    }
    out.modifiers.push_back(std::move(laidOut));
  }
  return out;
}

}  // namespace ui
