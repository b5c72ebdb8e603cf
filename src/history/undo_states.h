#pragma once

#include "history/undo.h"

#include <array>
#include <optional>

namespace history {

// What each undo snapshot came with besides the editing raster (the icon's other sizes, which
// size the grid showed), kept in step with the snapshot slots by the same rules: a save shifts
// every entry one slot down, dropping the oldest; a restore gives the newest back and moves the
// others up, a slot whose successor is empty, and the last slot, keeping their entry.
template <typename State> class UndoStates {
  public:
    void save(State state) {
        for (int k = kUndoSlots - 1; k > 0; --k)
            slots_[k] = slots_[k - 1];
        slots_[0] = std::move(state);
    }

    // The newest entry, put back; nothing while the history is empty.
    std::optional<State> restore() {
        std::optional<State> newest = slots_[0];
        for (int k = 0; k < kUndoSlots - 1; ++k)
            if (slots_[k + 1])
                slots_[k] = slots_[k + 1];
        return newest;
    }

    // What the next restore gives back.
    const std::optional<State>& newest() const { return slots_[0]; }

  private:
    std::array<std::optional<State>, kUndoSlots> slots_;
};

} // namespace history
