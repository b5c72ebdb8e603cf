/*
 * Turns a picture's short name into a QImage made from XPM data built into the program. artImage()
 * is the one way in, so a new picture needs both its include and a row in the table there.
 */
#include "app/art.h"

#include <cstring>

// The XPM files are C arrays; each is compiled in once, here.
#include "../../resources/box.xpm"
#include "../../resources/fill.xpm"
#include "../../resources/line.xpm"
#include "../../resources/new.xpm"
#include "../../resources/open.xpm"
#include "../../resources/oval.xpm"
#include "../../resources/oval2.xpm"
#include "../../resources/pen.xpm"
#include "../../resources/program_icon.xpm"
#include "../../resources/rect.xpm"
#include "../../resources/save.xpm"
#include "../../resources/undo.xpm"
#include "../../resources/window_icon.xpm"

namespace app {

QImage artImage(const char* name) {
    struct Entry {
        const char* name;
        const char* const* xpm;
    };
    static const Entry art[] = {
        {"box", box_xpm},
        {"fill", fill_xpm},
        {"line", line_xpm},
        {"new", new_xpm},
        {"open", open_xpm},
        {"oval", oval_xpm},
        {"oval2", oval2_xpm},
        {"pen", pen_xpm},
        {"program_icon", program_icon_xpm},
        {"rect", rect_xpm},
        {"save", save_xpm},
        {"undo", undo_xpm},
        {"window_icon", window_icon_xpm},
    };
    // The match is exact, case included, and `name` must not be null. The image is built from the
    // XPM text again on each call.
    for (const Entry& e : art)
        if (std::strcmp(e.name, name) == 0)
            return QImage(e.xpm);
    // An unknown name gives a null image, which isNull() tells.
    return {};
}

} // namespace app
