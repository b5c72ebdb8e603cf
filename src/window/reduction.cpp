// The choice of how a picture's colours come down to the table's.
#include "access/spoken_text.h"
#include "colour/picture_fit.h"
#include "desktop/user_settings.h"
#include "icon/opened_picture.h"
#include "surface/editor_error.h"
#include "window/main_window.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace window {

namespace {

// In the order the chooser shows them.
constexpr std::array kWays = {colour::Dither::None, colour::Dither::Ordered,
                              colour::Dither::Diffusion};

// Why the transparent colour changes with a picture, said in the question once.
QString transparentNote(surface::Color transColor) {
    return QCoreApplication::translate("Dialogs",
                                       "The transparent colour becomes %1, the colour this picture "
                                       "needs least, so that none of its colours is lost.")
        .arg(accessibility::colorName(transColor));
}

} // namespace

bool TZumbel::chooseReduction(icon::OpenedPicture& picture, surface::Color transColor) {
    if (picture.kind != icon::OpenedPicture::Kind::Picture)
        return true;
    std::vector<QImage> results;
    for (colour::Dither way : kWays)
        results.push_back(colour::paletteCells(picture.picture, transColor, way));
    // A picture already in the table's colours comes out the same every way: nothing to ask.
    if (std::all_of(results.begin(), results.end(),
                    [&](const QImage& r) { return r == results.front(); })) {
        picture.dither = colour::Dither::None;
        return true;
    }
    const auto store = desktop::openUserSettings();
    const std::size_t last = store ? desktop::readReduction(*store, kWays.size()).value_or(0) : 0;
    const std::optional<std::size_t> chosen = dialogs().chooseReduction(
        results, last, transColor == TransColor ? QString() : transparentNote(transColor));
    if (!chosen || *chosen >= kWays.size())
        return false;
    picture.dither = kWays[*chosen];
    // Only a convenience for the next time: a store that cannot be written costs nothing more.
    if (store && *chosen != last) {
        try {
            desktop::writeReduction(*store, *chosen);
        } catch (const surface::EditorError&) {
        }
    }
    return true;
}

} // namespace window
