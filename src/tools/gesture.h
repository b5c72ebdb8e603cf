#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <functional>

namespace tools {

// The anchor and the last end point of a shape gesture, in overlay pixels, always snapped.
// The end point outlives a gesture: the next one first erases from its new anchor to it.
struct Gesture {
    int StartX = 0;
    int StartY = 0;
    int EndX = 0;
    int EndY = 0;
};

// A press on the overlay: anchors the gesture; the fill tool fills at once. `mirrored`: the cells
// the fill took are taken at their mirrored columns too.
void shapePress(Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool, int x, int y,
                const grid::CellLayout& layout = grid::kIconLayout, bool mirrored = false);

// A move: with the left button alone and a shape tool, the rubber band follows the pointer.
// The band is one cell wide. `mirrored`: its mirror image follows it too, in grey (see
// mirrorBandPreview).
void shapeMove(Gesture& g, surface::Raster& ovr, int tool, int shift, int x, int y,
               const grid::CellLayout& layout = grid::kIconLayout, bool mirrored = false);

// The band's mirror image on the overlay while mirror drawing is on: every silver pixel's
// reflection about the size's centre line (each cell's centre onto its mirrored cell's) that is
// white turns grey, after the grey of the last one went back to white. Grey is no band colour:
// what the release commits is the band's cells and their mirrored cells.
void mirrorBandPreview(surface::Raster& ovr, const grid::CellLayout& layout);
// The grey of the mirror image back to white.
void clearBandPreview(surface::Raster& ovr);

// A release: the cells under the band take the current colour, a short pause lets the user
// see the band over them, then the band is erased. `mirrored`: the band's cells at their mirrored
// columns take it too.
void shapeRelease(const Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool,
                  const std::function<void(int ms)>& sleep,
                  const grid::CellLayout& layout = grid::kIconLayout, bool mirrored = false);

constexpr int kCommitPauseMs = 100;

} // namespace tools
