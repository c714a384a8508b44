#pragma once

#include "render/DisplayList.h"

namespace ui {

// The one drawing backend interface: a display list is replayed onto a canvas.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void save(const Save& state) = 0;
  virtual void restore() = 0;
  virtual void fill(const FillPath& command) = 0;
  virtual void stroke(const StrokePath& command) = 0;
  virtual void drawText(const DrawText& command) = 0;
};

void replay(const DisplayList& list, Canvas& canvas);

}  // namespace ui
