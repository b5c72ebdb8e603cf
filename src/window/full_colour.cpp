// Images drawn at their own depth: choosing one, the colours drawn into it, the hints that say
// how, and what Save asks before other depths of a size would show an old picture.
#include "colour/full_colour_size.h"
#include "icon/full_colour_icons.h"
#include "icon/full_colour_sheet.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window/main_window.h"

#include <QCoreApplication>

namespace window {

void TZumbel::keepGridSheet() {
    if (icon::DrawnSize* current = edited_.onGrid())
        current->sheet = Image1->raster().image();
    else if (icon::FullColourSize* full = edited_.fullOnGrid())
        full->sheet = Image1->raster().image();
    edited_.chosenFull.reset();
}

void TZumbel::chooseFullColour(std::size_t index) {
    stripMark_.reset();
    if (index >= edited_.full.size() || edited_.chosenFull == index) {
        updateStrip();
        return;
    }
    keepGridSheet();
    edited_.chosen = edited_.full[index].side;
    edited_.chosenFull = index;
    applyLayout();
    Image1->raster().setImageKeepingAlpha(edited_.full[index].sheet);
    edited_.full[index].sheet = QImage();
    showChosenSize();
    refresh();
}

std::vector<icon::FullColourIcon> TZumbel::fullIconsNow() const {
    return icon::fullColourIconsOf(edited_, Image1->raster());
}

void TZumbel::SaLMBMouseDown() {
    const icon::FullColourSize* full = edited_.fullOnGrid();
    if (!full)
        return;
    // Any colour, with alpha where the image keeps it; a cancelled dialog changes nothing.
    const bool alpha = full->depth == 32;
    const std::optional<QColor> chosen =
        dialogs().chooseColour(surface::toQColorWithAlpha(SaLMB->brushColor()), alpha);
    if (!chosen)
        return;
    setCurrentColor(surface::argb(std::uint8_t(chosen->red()), std::uint8_t(chosen->green()),
                                  std::uint8_t(chosen->blue()),
                                  alpha ? std::uint8_t(chosen->alpha()) : 255));
}

bool TZumbel::erasesWithTransparent() const {
    const icon::FullColourSize* full = const_cast<icon::EditedFamily&>(edited_).fullOnGrid();
    return full && full->depth == 32;
}

void TZumbel::showColourHints() {
    const bool full = edited_.chosenFull.has_value();
    SaLMB->setToolTip(
        full ? QCoreApplication::translate("Window", "Brush Color, Click Here for Any Color")
             : QCoreApplication::translate("Window", "Brush Color, Click a Color to Change"));
    STransparent->setToolTip(
        erasesWithTransparent()
            ? QCoreApplication::translate("Window",
                                          "Transparent, Click to Paint See-Through (Alpha 0)")
            : QCoreApplication::translate("Window", "Transparent Color, Click to Change"));
}

void TZumbel::pasteFullColour(const QImage& pasted) {
    const icon::FullColourSize* full = edited_.fullOnGrid();
    if (!full)
        return;
    SaveUndo();
    QImage pixels = colour::fullColourOfSide(pasted, full->side);
    if (full->depth != 32) {
        // Without alpha in the image, a pixel is opaque or transparent, as its mask will say.
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb p = pixels.pixel(x, y);
                pixels.setPixel(x, y, qAlpha(p) < 128 ? 0u : (p | 0xFF000000u));
            }
    }
    icon::drawFullColourSheet(Image1->raster(), pixels);
    refresh();
}

} // namespace window
