// Images of other depths made from the ones drawn, through the menu of sizes.
#include "icon/made_depths.h"
#include "colour/full_colour_size.h"
#include "files/image_limit.h"
#include "grid/cell_layout.h"
#include "icon/full_colour_sheet.h"
#include "icon/opened_picture.h"
#include "surface/editor_error.h"
#include "widgets/image_view.h"
#include "window/main_window.h"

#include <QClipboard>
#include <QGuiApplication>

namespace window {

void TZumbel::addFullColourSize(int side) {
    if (!grid::fullColourLayoutOfSide(side) || icon::hasFullColourOf(edited_, side))
        return;
    const QImage pixels = icon::fullColourMadeOf(drawnIconsNow(), fullIconsNow(), side);
    if (pixels.isNull())
        return;
    // One step, as adding a 16-colour size is.
    SaveUndo();
    chooseFullColour(icon::addFullColourImage(edited_, pixels));
}

void TZumbel::makeSixteenColours(std::size_t index) {
    const std::vector<icon::FullColourIcon> full = fullIconsNow();
    if (index >= full.size() || !grid::layoutOfSide(full[index].side))
        return;
    // Reduced as a picture opened in the editor is: the user picks the way.
    icon::OpenedPicture picture;
    picture.kind = icon::OpenedPicture::Kind::Picture;
    picture.picture = full[index].pixels;
    if (!chooseReduction(picture, TransColor))
        return;
    const surface::IconImage icon =
        icon::sixteenColoursOf(full[index].pixels, TransColor, picture.dither);
    SaveUndo();
    // The grid's cells go to their image first; then no size is on the grid until the new one is.
    if (icon::DrawnSize* current = edited_.onGrid())
        current->sheet = Image1->raster().image();
    else if (icon::FullColourSize* shown = edited_.fullOnGrid())
        shown->sheet = Image1->raster().image();
    edited_.chosenFull.reset();
    edited_.chosen = 0;
    const int side = icon::makeSixteenColourImage(edited_, icon, TransColor).side;
    chooseSize(side);
}

void TZumbel::replaceByPicture(std::size_t index) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (index >= entries.size() || !icon::takesPicture(entries[index]))
        return;
    const std::optional<QString> path = dialogs().openFile();
    if (!path)
        return;
    // A drawing is drawn at the size it replaces.
    const icon::OpenedPicture opened = icon::readPicture(*path, entries[index].width);
    // A picture at its own size, or a bitmap; an icon file is not one picture.
    const QImage picture = opened.kind == icon::OpenedPicture::Kind::Picture  ? opened.original
                           : opened.kind == icon::OpenedPicture::Kind::Bitmap ? opened.bitmap
                                                                              : QImage();
    replaceEntryBy(index, picture);
}

void TZumbel::replaceByPasted(std::size_t index) {
    const QImage pasted = QGuiApplication::clipboard()->image();
    // Held to the limit of every picture taken in.
    if (qint64(pasted.width()) * pasted.height() > files::kMaxPicturePixels)
        throw surface::EditorError(surface::messages::pictureTooLarge(files::kMaxPicturePixels));
    replaceEntryBy(index, pasted);
}

void TZumbel::replaceEntryBy(std::size_t index, const QImage& picture) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (index >= entries.size() || !icon::takesPicture(entries[index]) || picture.isNull())
        return;
    const icon::SizeEntry& entry = entries[index];
    if (icon::isSixteenColourSize(entry)) {
        // On the grid, where the user sees the cells it gives and picks how it is reduced.
        chooseSize(entry.width);
        pasteIntoSize(picture);
        return;
    }
    SaveUndo();
    if (entry.full) {
        const QImage pixels = colour::fullColourOfSide(picture, entry.width);
        icon::FullColourSize& f = edited_.full[*entry.full];
        if (edited_.chosenFull == *entry.full) {
            icon::drawFullColourSheet(Image1->raster(), pixels);
        } else {
            // Drawn whole, over its sheet or, while it has none yet, on a raster of its own.
            surface::Raster sheet(grid::kSize, grid::kSize);
            sheet.setImageKeepingAlpha(f.sheet);
            icon::drawFullColourSheet(sheet, pixels);
            f.sheet = sheet.image();
        }
    } else {
        icon::replaceByPng(edited_, entry.width, picture);
    }
    stripMark_.reset();
    showChosenSize();
    refresh();
}

} // namespace window
