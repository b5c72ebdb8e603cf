// Opening: Open, the start-up file and a dropped file read every icon a file holds, let the user
// choose where it holds several, and place the one chosen.
#include "colour/transparent_choice.h"
#include "desktop/startup_path.h"
#include "files/file_name.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "programs/file_icons.h"
#include "surface/editor_error.h"
#include "widgets/image_view.h"
#include "window/main_window.h"

#include <QDir>
#include <utility>

namespace window {

namespace {

// The name Save proposes for a picture that is no icon: its own, with .ico for its extension.
QString iconNameFor(const QString& path) {
    const QString extension = files::extensionOf(path);
    const QString base = path.left(path.size() - extension.size());
    if (base.isEmpty() || base.endsWith(u'/') || base.endsWith(u'\\'))
        return path + QStringLiteral(".ico");
    return base + QStringLiteral(".ico");
}

} // namespace

std::optional<icon::OpenedPicture> TZumbel::pictureToOpen(const QString& path,
                                                          bool bringsTransparent) {
    // Read in full before anything changes: a file that fails leaves the picture.
    const std::vector<programs::FileIcon> icons = programs::readFileIcons(path);
    if (icons.empty())
        return std::nullopt;
    std::size_t index = 0;
    if (icons.size() > 1) {
        std::vector<desktop::IconChoice> choices;
        choices.reserve(icons.size());
        for (const programs::FileIcon& each : icons)
            choices.push_back(
                {each.error.isEmpty() ? icon::cellsPictureOf(each.picture, TransColor) : QImage(),
                 each.name});
        const std::optional<std::size_t> chosen = dialogs().chooseIcon(choices);
        if (!chosen || *chosen >= icons.size())
            return std::nullopt;
        index = *chosen;
    }
    if (!icons[index].error.isEmpty())
        throw surface::EditorError(icons[index].error);
    icon::OpenedPicture picture = icons[index].picture;
    const surface::Color transColor =
        bringsTransparent && picture.kind == icon::OpenedPicture::Kind::Picture
            ? colour::transparentColourFor(picture.picture, TransColor)
            : TransColor;
    if (!chooseReduction(picture, transColor))
        return std::nullopt;
    if (transColor != TransColor)
        setTransparentColor(transColor);
    chosenOrigin_ = programOriginOf(path, index, icons[index].name);
    return picture;
}

void TZumbel::BuOpenClick() {
    // Open takes no undo step: changes not saved yet are asked about before they are lost.
    if (!mayDiscardChanges())
        return;
    if (const std::optional<QString> path = dialogs().openFile()) {
        if (const std::optional<icon::OpenedPicture> picture = pictureToOpen(*path, true)) {
            placePicture(*picture);
            redo_.discard();
            adoptFamily(*picture);
            noteFileInUse(*path, cellsIconBytes());
        }
    }
    refresh();
}

void TZumbel::openDroppedFile(const QString& path) {
    dialogs().setOpenFileName(path);
    // A drop is one step of the undo history, so it needs no question.
    if (const std::optional<icon::OpenedPicture> picture = pictureToOpen(path)) {
        placeAsStep(*picture);
        adoptFamily(*picture);
        noteFileInUse(path, cellsIconBytes());
    }
}

void TZumbel::openStartupFile() {
    const QString path = desktop::startupPath(arguments_);
    // Read by the name given, so that messages name it as the user wrote it; saved where it lies.
    const QString savedAs = desktop::startupFileIn(path, QDir::currentPath());
    dialogs().setSaveFileName(savedAs);
    if (path.isEmpty())
        return;
    if (files::extensionOf(path) == QLatin1String(".ICO")) {
        const icon::OpenedPicture picture = icon::readPicture(path);
        ImLoad->setIcon(picture.icon);
        // The transfer raster is still fresh and white, the transparent colour at start.
        ImTrans->raster().drawIcon(picture.icon);
        TransToCells();
        refresh();
        adoptFamily(picture);
        return;
    }
    // Any other file opens as Open opens it; saving it never writes an icon over the picture.
    dialogs().setSaveFileName(iconNameFor(savedAs));
    if (const std::optional<icon::OpenedPicture> picture = pictureToOpen(path, true)) {
        placePicture(*picture);
        adoptFamily(*picture);
    }
    refresh();
}

void TZumbel::adoptFamily(const icon::OpenedPicture& picture) {
    // An icon read by other ways than pictureToOpen comes from no program.
    programOrigin_ = std::exchange(chosenOrigin_, std::nullopt);
    if (picture.kind == icon::OpenedPicture::Kind::Icon)
        beginKeptPictures(picture.family);
    chooseSize(surface::kIconSide);
    takeEdited(icon::editedFamilyOf(
        picture.kind == icon::OpenedPicture::Kind::Icon ? picture.family : icon::IconFamily{},
        icon::iconOfCells(Image1->raster(), TransColor), TransColor));
    // A 32 × 32 that the icon holds only in full colour is drawn in its own colours, as the
    // strip rings it: its 16-colour stand-in is what Windows would never show.
    if (const std::optional<std::size_t> full = icon::fullStoodInFor(edited_, surface::kIconSide))
        chooseFullColour(*full);
    refresh();
    // Told once the picture is in place: what could be read is open either way.
    if (const QString leftOut = edited_.family.leftOutMessage(); !leftOut.isEmpty())
        dialogs().showError(leftOut);
}

} // namespace window
