#pragma once

#include <QImage>
#include <any>
#include <optional>
#include <vector>

namespace history {

// What Undo took back, for Redo to bring back, beside the undo slots (which it never changes by
// itself). It also counts how many snapshots in the slots are steps not yet taken back: once
// they are used up, an Undo only restores the oldest picture again, and that is nothing to redo
// unless it changed the picture.
class RedoHistory {
  public:
    // A new change pushed a snapshot onto the undo history: nothing can be redone any more.
    void pushed();
    // A new change that pushes no snapshot (an Open, a scroll): nothing can be redone any more.
    void discard();
    // An Undo put a snapshot back: `before` is the picture it replaced, `after` the one restored.
    // `state`: what else the picture came with (the icon's other sizes), given back with it;
    // `stateChanged`: the Undo changed that even where the picture stayed the same.
    void undone(const QImage& before, const QImage& after, std::any state = {},
                bool stateChanged = false);

    bool canRedo() const { return !pictures_.empty(); }
    // The picture the newest Undo took back, and forgets it; the caller pushes the current
    // picture onto the undo history first, so that Undo steps back to it again. Null when there
    // is nothing to redo.
    QImage takeRedo();
    // The same with what the picture came with.
    struct Entry {
        QImage picture;
        std::any state;
    };
    std::optional<Entry> takeRedoEntry();

  private:
    std::vector<Entry> pictures_;
    int stepsInSlots_ = 0;
};

} // namespace history
