#include "view/View.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ui {

View::View(Text text) : View(makeView(TextNode{std::move(text)})) {}
View::View(Image image) : View(makeView(ImageNode{image.name()})) {}
View::View(Shape shape) : View(makeView(shape.node())) {}

std::string demangledTypeName(const char* mangled) {
  int status = 0;
  char* raw = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : mangled;
  std::free(raw);
  // Trees show the type's own name, without its namespaces or template arguments.
  if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace ui
