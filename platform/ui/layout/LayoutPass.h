#pragma once

// The internals of one layout call: measuring (memoised for the call only) and placing.

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "layout/LayoutTree.h"
#include "layout/ProposedSize.h"
#include "resolve/ResolvedTree.h"
#include "text/TextMeasurer.h"

namespace ui {

// A size chosen for a proposal, with the text baselines inside it (from its top); a view
// without text has none, and aligns by its bottom.
struct Measured {
  Size size;
  std::optional<double> firstBaseline;
  std::optional<double> lastBaseline;
};

// How a stack-like container lays out its slots.
struct StackParams {
  Axis axis = Axis::vertical;
  bool overlaid = false;  // a ZStack: every slot gets the whole proposal, aligned on both axes
  Alignment alignment;
  double spacing = 0;
};

struct Arrangement {
  std::vector<const ResolvedNode*> slots;
  std::vector<ProposedSize> proposals;  // what each slot was proposed
  std::vector<Point> offsets;           // of each slot, from the container's top-left
  Measured result;
};

struct TextResult {
  std::string_view text;        // the part of the node's string that is laid out and drawn
  TextMeasurement measurement;  // truncated too when `text` is only a part
  ResolvedFont font;            // scaled
  double scale = 1;
  std::optional<int> lineLimit;
};

// The framework's spacing between neighbours in a stack that gives none.
inline constexpr double kDefaultSpacing = 8;
// A shape, a gradient or a progress view asked for its ideal size.
inline constexpr double kDefaultShapeLength = 10;
inline constexpr double kProgressViewHeight = 4;

// The slots a stack lays out for these children: view-builder content and custom views
// without layout modifiers give their own slots, and absent views give none.
void appendSlots(const ResolvedNode& node, std::vector<const ResolvedNode*>& slots);

class LayoutPass {
 public:
  explicit LayoutPass(const TextMeasurer& measurer) : measurer_(measurer) {}

  // The size `node`, modifiers and all, chooses for `proposal`.
  Measured measure(const ResolvedNode& node, ProposedSize proposal);
  // The laid-out node for `proposal` with its top-left corner at `origin`.
  LayoutNode place(const ResolvedNode& node, Point origin, ProposedSize proposal);

 private:
  using Key = std::tuple<const void*, std::size_t, bool, double, bool, double>;
  static Key key(const void* node, std::size_t level, ProposedSize proposal);

  // `level` counts the modifiers applied from the inside: 0 is the bare content.
  Measured measureLevel(const ResolvedNode& node, std::size_t level, ProposedSize proposal);
  Measured measureContent(const ResolvedNode& node, ProposedSize proposal);
  const Arrangement& arrange(const ResolvedNode& node, ProposedSize proposal);
  Arrangement computeArrangement(std::vector<const ResolvedNode*> slots, const StackParams& params,
                                 ProposedSize proposal);
  const TextResult& measureText(const ResolvedNode& node, ProposedSize proposal);
  TextMeasurement measureTextOnce(const ResolvedNode& node, std::string_view text,
                                  const ResolvedFont& font, std::optional<double> width,
                                  std::optional<int> lineLimit, TextAlignment alignment);

  void placeContent(const ResolvedNode& node, Rect rect, ProposedSize proposal, LayoutNode& out);
  struct SlotPlacement {
    const ResolvedNode* slot;
    Point origin;
    ProposedSize proposal;
  };
  LayoutNode placeChild(const ResolvedNode& child, const std::vector<SlotPlacement>& placements,
                        Point fallbackOrigin);

  const TextMeasurer& measurer_;
  std::map<Key, Measured> measured_;
  std::map<Key, Arrangement> arrangements_;
  std::map<Key, TextResult> texts_;
  // Per text, width and size: the measurements made, with the line limit of each.
  std::map<std::tuple<const void*, bool, double, double>,
           std::vector<std::pair<std::optional<int>, TextMeasurement>>>
      textRuns_;
};

// The parts of the layout rules that need no memo.
StackParams stackParams(const ResolvedNode& node);
PaintContext paintContext(const EnvironmentValues& env);
LayoutContent identityContent(const ResolvedNode& node);

// Modifier geometry: what a layout modifier proposes to the view inside it, the size it then
// takes, and where the inner view goes in it.
bool isLayoutModifier(const Modifier& modifier);
ProposedSize innerProposal(const Modifier& modifier, ProposedSize proposal);
Measured outerMeasured(const Modifier& modifier, ProposedSize proposal, const Measured& inner);
Point innerOffset(const Modifier& modifier, Size outer, Size inner);

// Where a child of `inner` size goes in `outer` for an alignment (baselines align as top).
Point alignedOffset(Alignment alignment, Size outer, Size inner);

}  // namespace ui
