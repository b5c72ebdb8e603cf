#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <array>

namespace history {

constexpr int kUndoSlots = 8;

// The snapshot snapshots, newest first. Their contents are the whole state of the history: a
// slot holds a snapshot only when every slot before it does.
using UndoSlots = std::array<surface::Raster*, kUndoSlots>;

// Shifts every snapshot one slot down, dropping the oldest, and copies the editing raster
// into the first slot.
void SaveUndo(const UndoSlots& snapshots, const surface::Raster& image1);

// Puts the newest snapshot back and moves the others one slot up; a slot whose successor is
// empty, and the last slot, keep their snapshot. An empty history leaves the picture as it is.
void restoreNewest(const UndoSlots& snapshots, surface::Raster& image1);

// The thumbnail of what the next Undo restores: the cell centres of the first slot, one pixel
// each, at the top left (a smaller size centred in a larger thumbnail).
void UpdateUndoTo(const surface::Raster& newest, surface::Raster& undoTo,
                  const grid::CellLayout& layout = grid::kIconLayout);

} // namespace history
