// Images drawn at their own depth: choosing one, the colours drawn into it, the hints that say
// how, and what Save asks before other depths of a size would show an old picture.
#include "colour/full_colour_size.h"
#include "colour/own_palette.h"
#include "icon/full_colour_icons.h"
#include "icon/full_colour_sheet.h"
#include "icon/other_depths.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window/main_window.h"
#include "window/size_texts.h"

#include <QCoreApplication>

namespace window {

// Copies the raster back into the entry that is on the grid, a drawn size or else a full-colour
// one, so that the grid can be given to another picture.
void TZumbel::keepGridSheet() {
    if (icon::DrawnSize* current = edited_.onGrid())
        current->sheet = Image1->raster().image();
    else if (icon::FullColourSize* full = edited_.fullOnGrid())
        full->sheet = Image1->raster().image();
    // From here on no full-colour image is chosen; a caller that wants one sets the index again,
    // as chooseFullColour does.
    edited_.chosenFull.reset();
}

void TZumbel::chooseFullColour(std::size_t index) {
    stripMark_.reset();
    // An index past the end, or the image already on the grid, changes no picture; only the strip
    // is updated.
    if (index >= edited_.full.size() || edited_.chosenFull == index) {
        updateStrip();
        return;
    }
    // Must come before the choice changes: afterwards the old picture would be stored under the
    // new image.
    keepGridSheet();
    edited_.chosen = edited_.full[index].side;
    edited_.chosenFull = index;
    applyLayout();
    Image1->raster().setImageKeepingAlpha(icon::sheetOf(edited_.full[index]));
    // While an image is on the grid, the raster holds its picture and its own sheet stays empty
    // until keepGridSheet fills it again. Emptied only after sheetOf has read it, or the picture
    // would be lost.
    edited_.full[index].sheet = QImage();
    showChosenSize();
    refresh();
}

// The raster is passed along because the entry of the image on the grid has an empty sheet.
std::vector<icon::FullColourIcon> TZumbel::fullIconsNow() const {
    return icon::fullColourIconsOf(edited_, Image1->raster());
}

// Answers only while a full-colour image is on the grid; for the other sizes the click does
// nothing.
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
    // Below 32 bits the alpha is forced to 255, whatever the dialog returned.
    setCurrentColor(surface::argb(std::uint8_t(chosen->red()), std::uint8_t(chosen->green()),
                                  std::uint8_t(chosen->blue()),
                                  alpha ? std::uint8_t(chosen->alpha()) : 255));
}

bool TZumbel::erasesWithTransparent() const {
    // The cast only lets a const method call fullOnGrid; the entry is just read.
    const icon::FullColourSize* full = const_cast<icon::EditedFamily&>(edited_).fullOnGrid();
    return full && full->depth == 32;
}

void TZumbel::showColourHints() {
    const bool full = edited_.chosenFull.has_value();
    SaLMB->setToolTip(
        full ? QCoreApplication::translate("Window", "Brush Color, Click Here for Any Color")
             : QCoreApplication::translate("Window", "Brush Color, Click a Color to Change"));
    // A full-colour image of another depth than 32 gets the any-colour hint above, but the
    // ordinary transparent-colour hint here.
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
                // The limit is 128: alpha 127 becomes 0 with its colour dropped, while 0x80102030
                // becomes 0xFF102030.
                pixels.setPixel(x, y, qAlpha(p) < 128 ? 0u : (p | 0xFF000000u));
            }
    }
    icon::drawFullColourSheet(Image1->raster(), pixels);
    refresh();
}

namespace {

// "The 32 × 32 at 32 bits"
QString imageName(int side, int depth) {
    icon::SizeEntry named;
    named.width = named.height = side;
    named.depth = depth;
    return QCoreApplication::translate("Dialogs", "The %1 at %2")
        .arg(sizeCaption(named), depthName(named));
}

} // namespace

// False stops the save: a reduction was refused or the question about other depths was cancelled.
// Both come before any picture is changed, so nothing needs undoing then.
bool TZumbel::settleDepthsBeforeSave() {
    const std::vector<icon::DrawnIcon> drawn = drawnIconsNow();
    const std::vector<icon::FullColourIcon> full = fullIconsNow();
    // An image of 256 colours that now has more loses some: the user is told before.
    for (const icon::FullColourIcon& f : full)
        if (f.changed && f.depth == 8 && !colour::keepsOwnColours(f.pixels) &&
            !dialogs().confirmReduction(
                QCoreApplication::translate(
                    "Dialogs", "%1 has more colours than it can hold: Save reduces them to 256.")
                    .arg(imageName(f.side, f.depth))))
            return false;
    const std::vector<icon::StaleImage> stale = icon::staleImagesOf(edited_, drawn, full);
    if (stale.empty())
        return true;
    QStringList lines;
    for (const icon::StaleImage& s : stale)
        lines << (s.depth > s.changedDepth
                      ? QCoreApplication::translate(
                            "Dialogs",
                            "%1 still shows the old picture, and Windows shows that one first.")
                      : QCoreApplication::translate("Dialogs", "%1 still shows the old picture."))
                     .arg(imageName(s.side, s.depth));
    lines << QCoreApplication::translate(
        "Dialogs", "Update them from the changed one, keep them as they are, or leave them out?");
    // Keep and LeaveOut alter no picture; they only record the answer in keepOtherDepths_. Update
    // goes on below the switch.
    switch (dialogs().askOtherDepths(lines.join(u'\n'))) {
    case desktop::OtherDepthsAnswer::Cancel:
        return false;
    case desktop::OtherDepthsAnswer::LeaveOut:
        keepOtherDepths_ = false;
        return true;
    case desktop::OtherDepthsAnswer::Keep:
        keepOtherDepths_ = true;
        return true;
    case desktop::OtherDepthsAnswer::Update:
        break;
    }
    // An update is a step of its own: Undo brings the old pictures back.
    SaveUndo();
    // Stays null unless the update has a new sheet for the grid, whose picture lives in the
    // raster; a null one leaves the raster as it is.
    QImage gridSheet;
    icon::updateStaleImages(edited_, drawn, full, stale, TransColor, &gridSheet);
    if (!gridSheet.isNull())
        Image1->raster().setImageKeepingAlpha(gridSheet);
    keepOtherDepths_ = true;
    refresh();
    return true;
}

} // namespace window
