#include "window/art.h"

#include <cstring>

namespace window {

namespace {

struct ArtPixels {
    const char* name;
    int width;
    int height;
    const unsigned int* pixels;
};

// Generated at build time from resources/*.xpm.
#include "art_pixels.inc"

} // namespace

QImage artImage(const char* name) {
    for (const ArtPixels& e : kArtPixels)
        if (std::strcmp(e.name, name) == 0)
            // Shares the compiled-in pixels; a change to the image copies them first.
            return QImage(reinterpret_cast<const uchar*>(e.pixels), e.width, e.height,
                          e.width * int(sizeof(unsigned int)), QImage::Format_ARGB32);
    return {};
}

} // namespace window
