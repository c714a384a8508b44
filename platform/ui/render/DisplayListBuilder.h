#pragma once

#include "layout/LayoutTree.h"
#include "render/DisplayList.h"

namespace ui {

// Turns a laid-out tree into drawing commands, in the tree's coordinates, with every colour
// resolved for the scheme in force at each leaf. The list's size reaches to the bottom-right
// corner of the tree's bounds. Container backgrounds are left to the host.
DisplayList makeDisplayList(const LayoutTree& tree);

// Appends the commands of `tree` to `commands`, for hosts composing several trees.
void appendDisplayCommands(const LayoutTree& tree, std::vector<DisplayCommand>& commands);

}  // namespace ui
