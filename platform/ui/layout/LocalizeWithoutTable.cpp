/*
 * Fills a key's own format text: "%lld" takes the next argument, "%%" becomes "%", and
 * placeholders beyond the arguments stay, so "%lld/%lld" with only 3 gives "3/%lld".
 */
#include <string>

#include "layout/LayoutContext.h"

namespace ui {

std::string localizeWithoutTable(const LocalizedStringKey& key) {
  std::string result;
  std::size_t argument = 0;
  const std::string& format = key.key;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 4, "%lld") == 0 && argument < key.arguments.size()) {
      result += std::to_string(key.arguments[argument++]);
      i += 3;
    } else if (format.compare(i, 2, "%%") == 0) {
      result += '%';
      i += 1;
    } else {
      result += format[i];
    }
  }
  return result;
}

}  // namespace ui
