#include "symbols/SymbolCatalog.h"

namespace ui {

// Stands in for the symbol catalogue while it is not part of the library: every name unknown.
std::optional<SymbolImage> systemSymbol(std::string_view, double, Font::Weight) {
  return std::nullopt;
}

}  // namespace ui
