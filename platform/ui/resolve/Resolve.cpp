/*
 * Turns a view value into the resolved tree by one recursive descent. At each view the chain of
 * modifiers is peeled off first, building up the environment, and then the content inside is
 * resolved with the environment that results. Stacks mark their slots once their children are
 * resolved, because the marking asks each child whether it is transparent. The node predicates at
 * the end rest on one another: being absent depends on being transparent, and both depend on the
 * layout modifiers.
 */
#include <algorithm>
#include <type_traits>

#include "layout/FontMetrics.h"
#include "resolve/ResolvedTree.h"

namespace ui {
namespace {

// Joins several lambdas into one visitor whose call operators overload each other. A lambda for an
// exact type is preferred to a generic one, so a generic lambda serves as the fallback.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Modifiers that only set environment values for what is inside them.
bool appliesToEnvironment(const Modifier& modifier, EnvironmentValues& env) {
  // Each setter assigns and then yields true through the comma operator. Modifiers without a case
  // of their own reach the generic lambda, which leaves env as it was and returns false.
  return std::visit(
      Overloaded{
          [&](const FontModifier& m) { return env.font = m.font, true; },
          [&](const ForegroundStyleModifier& m) { return env.foregroundStyles = m.styles, true; },
          [&](const LineLimitModifier& m) { return env.lineLimit = m.limit, true; },
          [&](const MinimumScaleFactorModifier& m) {
            return env.minimumScaleFactor = m.factor, true;
          },
          [&](const MultilineTextAlignmentModifier& m) {
            return env.multilineTextAlignment = m.alignment, true;
          },
          [&](const SymbolRenderingModeModifier& m) {
            return env.symbolRenderingMode = m.mode, true;
          },
          [&](const TintModifier& m) { return env.tint = m.color, true; },
          [&](const EnvironmentModifier& m) {
            // An empty function changes nothing but still counts as an environment modifier.
            if (m.apply) m.apply(env);
            return true;
          },
          [](const auto&) { return false; },
      },
      modifier);
}

class Resolver {
 public:
  explicit Resolver(const LocalizeFunction& localize) : localize_(localize) {}

  // With font A set directly on a text and font B outside it, the walk meets B first and then A,
  // so the text sees A. The modifier A itself records the environment holding B, and B records the
  // one from outside both.
  ResolvedNode resolve(const View& view, std::shared_ptr<const EnvironmentValues> env) {
    ResolvedNode result;
    // Walk the modifier chain from the outside in: each modifier sees the environment set
    // by the modifiers outside it, and so does a background's content.
    const Node* node = &view.node();
    while (const auto* modified = std::get_if<ModifiedNode>(&node->payload)) {
      ResolvedModifier applied;
      applied.modifier = &modified->modifier;
      // Recorded before env is replaced below, so a modifier never sees its own effect.
      applied.environment = env;
      // Environments are shared and const, so a change is made on a copy and published as a new
      // object. Nodes and modifiers that already hold the old one are unaffected.
      EnvironmentValues inner = *env;
      if (appliesToEnvironment(modified->modifier, inner))
        env = std::make_shared<const EnvironmentValues>(std::move(inner));
      // Order matters here: a font set outside the background reaches the background's content,
      // while a font set between the view and its background does not.
      if (const auto* m = std::get_if<BackgroundModifier>(&modified->modifier))
        applied.content.push_back(resolve(m->content, applied.environment));
      if (const auto* m = std::get_if<OverlayModifier>(&modified->modifier))
        applied.content.push_back(resolve(m->content, applied.environment));
      result.modifiers.push_back(std::move(applied));
      node = &modified->content.node();
    }
    // The walk collected the modifiers outermost first; the tree keeps them innermost first.
    std::reverse(result.modifiers.begin(), result.modifiers.end());
    result.node = node;
    // Must be set before resolveContent(), which reads the environment from the result.
    result.environment = env;
    resolveContent(*node, result);
    return result;
  }

 private:
  void resolveContent(const Node& node, ResolvedNode& out) {
    const auto& env = out.environment;
    std::visit(
        Overloaded{
            [&](const TextNode& n) {
              out.kind = ResolvedKind::text;
              out.type = "Text";
              out.string =
                  std::visit(Overloaded{
                                 [](const std::string& s) { return s; },
                                 [&](const LocalizedStringKey& k) {
                                   // An empty localize function falls back to the lookup without a
                                   // table.
                                   return localize_ ? localize_(k) : localizeWithoutTable(k);
                                 },
                                 [](const AttributedString& a) { return a.characters; },
                             },
                             n.text.content());
              out.font = resolveFont(n.text.ownFont() ? n.text.ownFont() : env->font);
            },
            [&](const ImageNode& n) {
              out.kind = ResolvedKind::image;
              out.type = "Image";
              out.font = resolveFont(env->font);
              // Needs the font resolved just above. A name that gives no symbol leaves this empty,
              // and isAbsent() then drops the image unless it has a layout modifier.
              out.symbol = systemSymbol(n.systemName, out.font.pointSize, out.font.weight);
            },
            [&](const LabelNode& n) {
              out.kind = ResolvedKind::label;
              out.type = "Label";
              out.font = resolveFont(env->font);
              // The icon comes before the title. These children do not pass through stack(), so
              // the label gives them no stack axis.
              out.children.push_back(resolve(n.icon, env));
              out.children.push_back(resolve(n.title, env));
            },
            [&](const SpacerNode&) { set(out, ResolvedKind::spacer, "Spacer"); },
            [&](const EmptyNode&) { set(out, ResolvedKind::empty, "EmptyView"); },
            [&](const ProgressViewNode&) { set(out, ResolvedKind::progressView, "ProgressView"); },
            [&](const LinearGradientNode&) {
              set(out, ResolvedKind::linearGradient, "LinearGradient");
            },
            [&](const ShapeNode& n) {
              out.kind = ResolvedKind::shape;
              out.type = n.kind == ShapeKind::circle    ? "Circle"
                         : n.kind == ShapeKind::capsule ? "Capsule"
                                                        : "Rectangle";
            },
            [&](const VStackNode& n) { stack(out, ResolvedKind::vstack, "VStack", n.children); },
            [&](const HStackNode& n) { stack(out, ResolvedKind::hstack, "HStack", n.children); },
            [&](const ZStackNode& n) { stack(out, ResolvedKind::zstack, "ZStack", n.children); },
            [&](const TupleNode& n) {
              set(out, ResolvedKind::tuple, "Tuple");
              for (const View& v : n.elements) out.children.push_back(resolve(v, env));
            },
            [&](const OptionalNode& n) {
              set(out, ResolvedKind::optional, "Optional");
              // Without content the node has no children, which isAbsent() counts as absent.
              if (n.content) out.children.push_back(resolve(*n.content, env));
            },
            [&](const ConditionalNode& n) {
              set(out, ResolvedKind::conditional, "Conditional");
              out.children.push_back(resolve(n.content, env));
            },
            [&](const ForEachNode& n) {
              set(out, ResolvedKind::forEach, "ForEach");
              for (const View& v : n.elements) out.children.push_back(resolve(v, env));
            },
            [&](const AnyViewNode& n) {
              set(out, ResolvedKind::anyView, "AnyView");
              out.children.push_back(resolve(n.content, env));
            },
            [&](const CustomNode& n) {
              set(out, ResolvedKind::custom, n.typeName);
              // The body is built with the environment inside all the modifiers around the custom
              // view.
              View body = n.evaluate(n.value.get(), *env);
              out.children.push_back(resolve(body, env));
              // The child's nodes point into the body, so it is kept here after the child is
              // resolved. This relies on a View's node staying at its address when the View is
              // moved.
              out.retained.push_back(std::move(body));
            },
            [&](const ModifiedNode&) {},  // unwrapped by resolve()
        },
        node.payload);
  }

  static void set(ResolvedNode& out, ResolvedKind kind, std::string type) {
    out.kind = kind;
    out.type = std::move(type);
  }

  void stack(ResolvedNode& out, ResolvedKind kind, std::string type,
             const std::vector<View>& children) {
    set(out, kind, std::move(type));
    out.children.reserve(children.size());
    for (const View& v : children) out.children.push_back(resolve(v, out.environment));
    // A ZStack has no axis of its own, so its children's stackAxis stays unset.
    if (out.kind == ResolvedKind::zstack) return;
    const Axis axis = out.kind == ResolvedKind::vstack ? Axis::vertical : Axis::horizontal;
    for (ResolvedNode& child : out.children) markSlot(child, axis);
  }

  // A spacer is flexible along the axis of the stack it is a slot of, through any
  // view-builder content between them.
  static void markSlot(ResolvedNode& node, Axis axis) {
    // A spacer in a ForEach in a VStack is marked vertical, as is the ForEach. The walk stops at
    // an HStack in that VStack: the HStack is marked vertical, but its children keep the
    // horizontal axis they got when it was resolved.
    node.stackAxis = axis;
    if (node.isTransparent())
      for (ResolvedNode& child : node.children) markSlot(child, axis);
  }

  // Held by reference, so the function must outlive the resolver.
  const LocalizeFunction& localize_;
};

}  // namespace

// Looks at this node's own modifiers only. Backgrounds, overlays and environment modifiers do not
// count.
bool ResolvedNode::hasLayoutModifier() const {
  for (const ResolvedModifier& m : modifiers)
    if (std::holds_alternative<FrameModifier>(*m.modifier) ||
        std::holds_alternative<PaddingModifier>(*m.modifier) ||
        std::holds_alternative<FixedSizeModifier>(*m.modifier))
      return true;
  return false;
}

bool ResolvedNode::isTransparent() const {
  switch (kind) {
    case ResolvedKind::tuple:
    case ResolvedKind::optional:
    case ResolvedKind::conditional:
    case ResolvedKind::forEach:
    case ResolvedKind::anyView:
    case ResolvedKind::custom:
      // A layout modifier applies to the group as a whole, so a ForEach with padding is no longer
      // transparent.
      return !hasLayoutModifier();
    default:
      return false;
  }
}

bool ResolvedNode::isAbsent() const {
  // Tested first, so an EmptyView with a frame still takes its slot.
  if (hasLayoutModifier()) return false;
  if (kind == ResolvedKind::empty) return true;
  if (kind == ResolvedKind::image) return !symbol.has_value();
  // A group is absent when all its children are, which holds for one with no children. A stack
  // without children is not transparent and so is not absent.
  if (isTransparent()) {
    for (const ResolvedNode& child : children)
      if (!child.isAbsent()) return false;
    return true;
  }
  return false;
}

ResolvedTree resolve(const View& view, const EnvironmentValues& environment,
                     const LocalizeFunction& localize) {
  // The tree takes its own copy of the view, and that copy is resolved, so the node pointers lead
  // into what the tree keeps alive.
  ResolvedTree tree{view, {}};
  tree.node =
      Resolver(localize).resolve(tree.root, std::make_shared<const EnvironmentValues>(environment));
  return tree;
}

}  // namespace ui
