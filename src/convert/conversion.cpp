/*
 * Turns an input into the bytes of .ico files, and supplies the name lookups, messages and output
 * paths that go with it. Converter::iconFilesOf does the main work: it reads the input's icons,
 * places each on the transfer raster, takes a grid back from that raster and encodes the grid with
 * the icon's family. Both iconFileOf forms end up there. The raster belongs to the converter and
 * is reused for each icon, so placing and reading back must stay paired within one pass of the
 * loop.
 */
#include "convert/conversion.h"

#include "colour/transparent_choice.h"

#include "formats/ico_writer.h"
#include "icon/family_depths.h"
#include "icon/family_sizes.h"
#include "icon/family_writer.h"
#include "icon/transfer.h"
#include "programs/file_icons.h"
#include "surface/color_names.h"
#include "surface/editor_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace convert {

using namespace surface;

std::optional<Color> colorNamed(QStringView name) {
    // The prefix is dropped before the lookup, so "clRed" and "red" both compare as "red" with the
    // table's entries.
    if (name.startsWith(u"cl", Qt::CaseInsensitive))
        name = name.mid(2);
    for (const NamedColor& entry : kNamedColors)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.color;
    return std::nullopt;
}

QString colorNames() {
    QStringList names;
    for (const NamedColor& entry : kNamedColors)
        names << QString::fromLatin1(entry.name).toLower();
    return names.join(u' ');
}

files::InputFile openInput(const QString& input) {
    if (input == QStringLiteral("-"))
        return files::InputFile::standardInput(input);
    return files::InputFile::open(input, files::NotAFile::Read);
}

// The match is exact, unlike colorNamed: "Ordered" gives nullopt.
std::optional<colour::Dither> ditherNamed(QStringView name) {
    if (name == u"none")
        return colour::Dither::None;
    if (name == u"ordered")
        return colour::Dither::Ordered;
    if (name == u"diffusion")
        return colour::Dither::Diffusion;
    return std::nullopt;
}

std::vector<ConvertedIcon> Converter::iconFilesOf(const QString& input, Color transColor,
                                                  std::optional<std::size_t> index,
                                                  colour::Dither dither) {
    // The full-colour sizes are made from the picture itself: a drawing is drawn for the largest.
    const bool fullColour = !depths_.empty() && depths_ != std::vector<int>{4};
    // Sizes {16, 48} with depths other than {4} alone ask for 48. The check for empty sizes also
    // keeps max_element from yielding an end iterator to dereference.
    const int largeSide =
        fullColour && !sizes_.empty() ? *std::max_element(sizes_.begin(), sizes_.end()) : 0;
    const std::vector<programs::FileIcon> icons =
        programs::readFileIcons(openInput(input), largeSide);
    // The index counts from 0 and the message from 1: index 4 in a file of 4 icons reports icon 5.
    // The check comes before the loop, which indexes the icons unchecked.
    if (index && *index >= icons.size())
        throw EditorError(noIconNumbered(*index + 1, icons.size()));
    const std::size_t first = index.value_or(0);
    const std::size_t end = index ? first + 1 : icons.size();
    std::vector<ConvertedIcon> converted;
    converted.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) {
        // An icon that failed to read keeps its number and error and skips the conversion, so the
        // icons after it are still converted.
        ConvertedIcon each{i + 1, {}, icons[i].error, {}};
        if (each.error.isEmpty()) {
            icon::OpenedPicture picture = icons[i].picture;
            picture.dither = dither;
            // Only a plain picture can bring its own colour. The same value must go to both
            // placeOnTransfer and iconOfTransfer, since the second reads back what the first
            // placed.
            const Color placedWith =
                picturesBringTransparent_ && picture.kind == icon::OpenedPicture::Kind::Picture
                    ? colour::transparentColourFor(picture.picture, transColor)
                    : transColor;
            icon::placeOnTransfer(picture, imTrans_, placedWith);
            const surface::IconImage grid = icon::iconOfTransfer(imTrans_, placedWith);
            // Opened and saved with nothing changed: the family's images stay as they were.
            const icon::IconFamily family = picture.kind == icon::OpenedPicture::Kind::Icon
                                                ? picture.family
                                                : icon::familyOfGrid(grid);
            // The 16 colours alone are the sizes as they are made without --depth.
            if (fullColour)
                each.iconFile =
                    icon::encodeFamilyOfDepths(family, grid, sizes_, depths_, picture.original);
            else
                each.iconFile = sizes_.empty() ? icon::encodeFamily(family, grid, false)
                                               : icon::encodeFamilyOfSizes(family, grid, sizes_);
            each.leftOut = family.leftOutMessage();
        }
        converted.push_back(std::move(each));
    }
    return converted;
}

QByteArray Converter::iconFileOf(const QString& input, Color transColor, std::size_t index) {
    // An index is always passed, so the result has exactly one entry or iconFilesOf has thrown;
    // front() never meets an empty vector.
    ConvertedIcon one = std::move(iconFilesOf(input, transColor, index).front());
    if (!one.error.isEmpty())
        throw EditorError(one.error);
    return one.iconFile;
}

QByteArray iconFileOf(const QString& input, Color transColor, std::size_t index) {
    return Converter().iconFileOf(input, transColor, index);
}

QString noIconNumbered(std::size_t number, std::size_t count) {
    // English has a form of its own for one; the translations have as many as their language.
    if (count == 1)
        return QCoreApplication::translate("Converter",
                                           "There is no icon %1: the file holds 1 icon")
            .arg(number);
    return QCoreApplication::translate("Converter", "There is no icon %1: the file holds %n icons",
                                       nullptr, int(count))
        .arg(number);
}

QString iconInFile(const QString& input, std::size_t number) {
    // Both values go in with one arg call, so a "%2" inside a file name is not taken for the
    // number's place.
    return QCoreApplication::translate("Converter", "%1: icon %2")
        .arg(input, QString::number(number));
}

QString outputPathIn(const QString& folder, const QString& input,
                     std::optional<std::size_t> number) {
    // Only the last extension goes: "a/photo.v2.png" with number 3 becomes "photo.v2-3.ico". The
    // input's own folder plays no part in the result.
    QString name = QFileInfo(input).completeBaseName();
    if (number)
        name += QStringLiteral("-%1").arg(*number);
    return QDir(folder).filePath(name + QStringLiteral(".ico"));
}

} // namespace convert
