#pragma once

#include "tools/shift_state.h"

namespace window {

// The mouse buttons pressed on the grid and not yet released there. Every press on the grid
// ends in its release (see TImage), so this empties again when the last button goes up.
class HeldButtons {
  public:
    void press(tools::MouseButton button) { held_ |= bit(button); }
    void release(tools::MouseButton button) { held_ &= ~bit(button); }
    bool any() const { return held_ != 0; }

  private:
    static unsigned bit(tools::MouseButton button) { return 1u << unsigned(button); }
    unsigned held_ = 0;
};

} // namespace window
