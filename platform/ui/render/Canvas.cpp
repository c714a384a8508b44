/*
 * Walks a display list in order and hands each command to the Canvas method for its type, so saves
 * and restores nest on the canvas exactly as they do in the list.
 */
#include "render/Canvas.h"

namespace ui {

void replay(const DisplayList& list, Canvas& canvas) {
  for (const DisplayCommand& command : list.commands) {
    std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, Save>) canvas.save(c);
          if constexpr (std::is_same_v<C, Restore>) canvas.restore();
          if constexpr (std::is_same_v<C, FillPath>) canvas.fill(c);
          if constexpr (std::is_same_v<C, StrokePath>) canvas.stroke(c);
          if constexpr (std::is_same_v<C, DrawText>) canvas.drawText(c);
        },
        command);
  }
}

}  // namespace ui
