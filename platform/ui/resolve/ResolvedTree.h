#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "environment/EnvironmentValues.h"
#include "layout/LayoutContext.h"
#include "symbols/SymbolCatalog.h"
#include "text/TextMeasurer.h"
#include "values/Alignment.h"
#include "view/View.h"

namespace ui {

// A view tree with every custom view evaluated and every environment value in force at its
// place: the input of layout. A chain of modifiers around one view is one node (modifiers
// innermost first), so each node is one view as the tree shows it. View-builder content
// (tuples, optional and conditional content, ForEach, AnyView) stays as nodes of its own.
//
// Nodes point into the view values they were made from; the tree keeps those alive.
enum class ResolvedKind {
  text,
  image,
  label,
  spacer,
  empty,
  progressView,
  linearGradient,
  shape,
  vstack,
  hstack,
  zstack,
  tuple,
  optional,
  conditional,
  forEach,
  anyView,
  custom
};

struct ResolvedNode;

struct ResolvedModifier {
  const Modifier* modifier = nullptr;
  std::shared_ptr<const EnvironmentValues> environment;  // in force where it applies
  std::vector<ResolvedNode> content;                     // background and overlay content
};

struct ResolvedNode {
  ResolvedKind kind = ResolvedKind::empty;
  std::string type;                         // the platform's name, or the custom view's type name
  const Node* node = nullptr;               // the content's payload
  std::vector<ResolvedModifier> modifiers;  // innermost first
  std::shared_ptr<const EnvironmentValues> environment;  // in force at the content
  std::vector<ResolvedNode> children;
  std::optional<Axis> stackAxis;  // set when the node is a slot of a stack along this axis
  std::vector<View> retained;     // keeps evaluated bodies alive

  // Text: the string after localisation and the font in force (the text's own first).
  std::string string;
  ResolvedFont font;
  // Image: the symbol at the size and weight of the font in force.
  std::optional<SymbolImage> symbol;

  // Whether any modifier changes the layout (frames, padding, fixedSize).
  bool hasLayoutModifier() const;
  // Takes no slot and no spacing in a stack: EmptyView, absent content, an unknown symbol
  // and groups made only of such, all without layout modifiers.
  bool isAbsent() const;
  // View-builder content and custom views without layout modifiers: a stack lays out their
  // contents as its own children.
  bool isTransparent() const;
};

struct ResolvedTree {
  View root;
  ResolvedNode node;
};

ResolvedTree resolve(const View& view, const EnvironmentValues& environment,
                     const LocalizeFunction& localize = localizeWithoutTable);

}  // namespace ui
