#include "history/redo.h"

#include "history/undo.h"

#include <algorithm>

namespace history {

void RedoHistory::pushed() {
    stepsInSlots_ = std::min(stepsInSlots_ + 1, kUndoSlots);
    pictures_.clear();
}

void RedoHistory::discard() {
    pictures_.clear();
}

void RedoHistory::undone(const QImage& before, const QImage& after, std::any state,
                         bool stateChanged) {
    // At most one entry per snapshot in the slots, plus one for an Undo past them that still
    // changed the picture: the list stays within kUndoSlots + 1.
    if (stepsInSlots_ > 0 || before != after || stateChanged)
        pictures_.push_back({before, std::move(state)});
    stepsInSlots_ = std::max(stepsInSlots_ - 1, 0);
}

QImage RedoHistory::takeRedo() {
    std::optional<Entry> entry = takeRedoEntry();
    return entry ? entry->picture : QImage();
}

std::optional<RedoHistory::Entry> RedoHistory::takeRedoEntry() {
    if (pictures_.empty())
        return std::nullopt;
    Entry entry = std::move(pictures_.back());
    pictures_.pop_back();
    stepsInSlots_ = std::min(stepsInSlots_ + 1, kUndoSlots);
    return entry;
}

} // namespace history
