#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "layout/Layout.h"
#include "text/FixedWidthTextMeasurer.h"
#include "view/View.h"

// Small trees laid out on the fixed-width measurer, so every length is exact: a text in
// `small()` is 5 points per character, 12 points per line, with its baseline 9 points down.
namespace layoutfixtures {

inline ui::Font small() {
  return ui::Font::system(10);
}

inline ui::Text text(std::string s) {
  return ui::Text(std::move(s)).font(small());
}

inline ui::View box(double width, double height) {
  return ui::Rectangle().frame({.width = width, .height = height});
}

inline ui::LayoutTree laidOut(const ui::View& view, ui::ProposedSize proposal,
                              ui::EnvironmentValues environment = {}) {
  static const ui::FixedWidthTextMeasurer measurer;
  return ui::layout(view, proposal, ui::LayoutContext{std::move(environment), measurer});
}

// The node reached by child indexes from the root.
inline const ui::LayoutNode& at(const ui::LayoutTree& tree, std::initializer_list<int> path) {
  const ui::LayoutNode* node = &tree.root;
  for (int i : path) node = &node->children.at(static_cast<std::size_t>(i));
  return *node;
}

inline ui::Rect rect(double x, double y, double width, double height) {
  return {{x, y}, {width, height}};
}

// A table row: a small tree, its proposal, and the frames expected at paths of child indexes.
struct Expected {
  std::vector<int> path;
  ui::Rect frame;
};

struct Case {
  std::string name;
  ui::View view;
  ui::ProposedSize proposal;
  std::vector<Expected> frames;
};

inline void expectFrames(const Case& c) {
  const ui::LayoutTree tree = laidOut(c.view, c.proposal);
  for (const Expected& e : c.frames) {
    const ui::LayoutNode* node = &tree.root;
    for (int i : e.path) node = &node->children.at(static_cast<std::size_t>(i));
    EXPECT_EQ(node->frame, e.frame) << c.name << ", node " << ::testing::PrintToString(e.path);
  }
}

}  // namespace layoutfixtures
