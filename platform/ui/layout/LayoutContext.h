#pragma once

#include <functional>
#include <string>

#include "environment/EnvironmentValues.h"
#include "text/TextMeasurer.h"
#include "view/Text.h"

namespace ui {

// Resolves a localised text: the table entry for the key (the key itself when there is none)
// with its "%lld" specifiers filled from the key's arguments.
using LocalizeFunction = std::function<std::string(const LocalizedStringKey&)>;

// The key itself, its "%lld" specifiers filled in order and "%%" made "%": what a text shows
// when the extension has no string table.
std::string localizeWithoutTable(const LocalizedStringKey& key);

// Everything a layout pass reads besides the view and the proposal. The measurer must outlive
// the call; nothing here is kept by the resulting tree.
struct LayoutContext {
  EnvironmentValues environment;
  const TextMeasurer& measurer;
  LocalizeFunction localize = localizeWithoutTable;  // an empty function means the same
};

}  // namespace ui
