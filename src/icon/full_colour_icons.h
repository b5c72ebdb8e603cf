#pragma once

#include "icon/edited_family.h"
#include "icon/full_colour_sheet.h"
#include "surface/raster.h"

#include <vector>

namespace icon {

// Every full-colour image as it would be saved now: the one on the grid (edited.chosenFull)
// from `image1`, each other one from its sheet.
std::vector<FullColourIcon> fullColourIconsOf(const EditedFamily& edited,
                                              const surface::Raster& image1);

} // namespace icon
