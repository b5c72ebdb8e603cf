/*
 * Chooses the encoder by the depth asked for; each combination it does not handle ends in the same
 * "Icon image is not valid" error.
 */
#include "icon/depth_encoding.h"

#include "colour/own_palette.h"
#include "formats/ico_full_colour.h"
#include "surface/editor_error.h"

namespace icon {

formats::StoredIcoImage storedAtDepth(const QImage& pixels, int depth, bool png) {
    if (png && depth != 32)
        throw surface::EditorError(surface::messages::iconNotValid());
    switch (depth) {
    case 32:
        return png ? formats::storedPng(pixels) : formats::storedDib32(pixels);
    case 24:
        return formats::storedDib24(pixels);
    case 8:
        // Leaving the switch reaches the throw below before the palette step sees a null picture.
        if (pixels.isNull())
            break;
        return formats::storedDib8(colour::withOwnPalette(pixels));
    default:
        break;
    }
    throw surface::EditorError(surface::messages::iconNotValid());
}

} // namespace icon
