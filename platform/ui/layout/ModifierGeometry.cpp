#include <algorithm>
#include <cmath>

#include "layout/LayoutPass.h"

namespace ui {
namespace {

// Lengths that are not numbers count as unset (frames) or as nothing (padding), so that no
// size or proposal is ever NaN.
EdgeInsets insets(const PaddingModifier& m) {
  const double length = std::isnan(m.length) ? 0.0 : m.length;
  auto on = [&](EdgeSet edge) { return m.edges.contains(edge) ? length : 0.0; };
  return {on(EdgeSet::top), on(EdgeSet::leading), on(EdgeSet::bottom), on(EdgeSet::trailing)};
}

std::optional<double> shrink(std::optional<double> length, double by) {
  if (!length) return std::nullopt;
  return std::max(0.0, *length - by);
}

// A flexible frame along one axis proposes the parent's proposal clamped to its bounds, or
// its ideal length when there is no proposal.
std::optional<double> flexibleProposal(std::optional<double> proposal, std::optional<double> min,
                                       std::optional<double> ideal, std::optional<double> max) {
  if (!proposal) return ideal;
  double length = *proposal;
  if (max) length = std::min(length, *max);
  if (min) length = std::max(length, *min);
  return length;
}

// A flexible frame's length along one axis, for the child's length:
//   with a minimum: max(min, min(child, proposal)), so it grows to the minimum;
//   with a maximum: the proposal clamped to the maximum when that is larger, else what it
//   has so far, so it fills the proposal up to the maximum but never shrinks below its child;
//   with neither: the child's (or the ideal length when nothing is proposed).
double flexibleLength(std::optional<double> proposal, std::optional<double> min,
                      std::optional<double> ideal, std::optional<double> max, double child) {
  const double proposed = proposal ? *proposal : ideal.value_or(child);
  if (!min && !max) return proposal ? child : ideal.value_or(child);
  double length = child;
  if (min) length = std::max(*min, std::min(length, proposed));
  if (max) length = std::max(length, std::min(*max, proposed));
  return length;
}

// A fixed frame's length: a negative one, or one that is not a number, is empty, so that no
// view gets a size that drawing cannot take.
std::optional<double> length(std::optional<double> value) {
  if (!value) return std::nullopt;
  return *value >= 0 ? *value : 0.0;
}

FrameOptions sanitized(FrameOptions o) {
  for (std::optional<double>* value :
       {&o.minWidth, &o.idealWidth, &o.maxWidth, &o.minHeight, &o.idealHeight, &o.maxHeight})
    if (*value && std::isnan(**value)) value->reset();
  return o;
}

double fraction(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::leading:
      return 0;
    case HorizontalAlignment::center:
      return 0.5;
    case HorizontalAlignment::trailing:
      return 1;
  }
  return 0.5;
}

double fraction(VerticalAlignment alignment) {
  switch (alignment) {
    case VerticalAlignment::center:
      return 0.5;
    case VerticalAlignment::bottom:
      return 1;
    default:
      return 0;  // top, and the baselines
  }
}

double finiteOrZero(double value) {
  return std::isfinite(value) ? value : 0;
}

}  // namespace

Point alignedOffset(Alignment alignment, Size outer, Size inner) {
  return {finiteOrZero((outer.width - inner.width) * fraction(alignment.horizontal)),
          finiteOrZero((outer.height - inner.height) * fraction(alignment.vertical))};
}

bool isLayoutModifier(const Modifier& modifier) {
  return std::holds_alternative<FrameModifier>(modifier) ||
         std::holds_alternative<PaddingModifier>(modifier) ||
         std::holds_alternative<FixedSizeModifier>(modifier);
}

ProposedSize innerProposal(const Modifier& modifier, ProposedSize p) {
  if (const auto* frame = std::get_if<FrameModifier>(&modifier)) {
    const FrameOptions o = sanitized(frame->options);
    if (!o.isFlexible())
      return {o.width ? length(o.width) : p.width, o.height ? length(o.height) : p.height};
    return {flexibleProposal(p.width, o.minWidth, o.idealWidth, o.maxWidth),
            flexibleProposal(p.height, o.minHeight, o.idealHeight, o.maxHeight)};
  }
  if (const auto* padding = std::get_if<PaddingModifier>(&modifier)) {
    const EdgeInsets e = insets(*padding);
    return {shrink(p.width, e.leading + e.trailing), shrink(p.height, e.top + e.bottom)};
  }
  if (const auto* fixed = std::get_if<FixedSizeModifier>(&modifier))
    return {fixed->horizontal ? std::nullopt : p.width, fixed->vertical ? std::nullopt : p.height};
  return p;
}

Measured outerMeasured(const Modifier& modifier, ProposedSize p, const Measured& inner) {
  Measured outer = inner;
  if (const auto* frame = std::get_if<FrameModifier>(&modifier)) {
    const FrameOptions o = sanitized(frame->options);
    if (!o.isFlexible()) {
      outer.size = {o.width ? *length(o.width) : inner.size.width,
                    o.height ? *length(o.height) : inner.size.height};
    } else {
      outer.size = {
          flexibleLength(p.width, o.minWidth, o.idealWidth, o.maxWidth, inner.size.width),
          flexibleLength(p.height, o.minHeight, o.idealHeight, o.maxHeight, inner.size.height)};
    }
    const double dy = alignedOffset(o.alignment, outer.size, inner.size).y;
    if (outer.firstBaseline) *outer.firstBaseline += dy;
    if (outer.lastBaseline) *outer.lastBaseline += dy;
  } else if (const auto* padding = std::get_if<PaddingModifier>(&modifier)) {
    const EdgeInsets e = insets(*padding);
    outer.size = {inner.size.width + e.leading + e.trailing, inner.size.height + e.top + e.bottom};
    if (outer.firstBaseline) *outer.firstBaseline += e.top;
    if (outer.lastBaseline) *outer.lastBaseline += e.top;
  }
  return outer;
}

Point innerOffset(const Modifier& modifier, Size outer, Size inner) {
  if (const auto* frame = std::get_if<FrameModifier>(&modifier))
    return alignedOffset(frame->options.alignment, outer, inner);
  if (const auto* padding = std::get_if<PaddingModifier>(&modifier)) {
    const EdgeInsets e = insets(*padding);
    return {e.leading, e.top};
  }
  return alignedOffset(Alignment::center, outer, inner);
}

}  // namespace ui
