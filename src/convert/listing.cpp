/*
 * Builds and prints the lines of --list. listedIconsOf opens a file, tells its kind, and either
 * walks the icons of a program or describes the file as a single entry; listIcons prints the
 * result. A failure of one program icon stays in its entry, while a failure of the whole file is
 * thrown and caught per path, so later icons and paths are still listed.
 */
#include "convert/listing.h"

#include "convert/conversion.h"
#include "convert/report_line.h"

#include "files/file_read.h"
#include "formats/file_kind.h"
#include "formats/ico_reader.h"
#include "icon/icon_family.h"
#include "programs/file_icons.h"
#include "surface/editor_error.h"

#include <QImageReader>

namespace convert {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

// The images of an icon file as --list names them, and those left out.
ListedIcon listedIcon(const QString& name, const QByteArray& icoFile, formats::IcoFileType type) {
    const icon::IconFamily family = icon::readIcoFamily(icoFile, type);
    ListedIcon listed{name, {}, {}, family.leftOutMessage()};
    for (const icon::IconMember& m : family.members)
        listed.images << QStringLiteral("%1x%2x%3%4")
                             .arg(m.width)
                             .arg(m.height)
                             .arg(m.depth)
                             .arg(m.png ? QStringLiteral(":png") : QString());
    return listed;
}

QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A file that is itself one icon, cursor, bitmap or picture, told apart as opening tells it.
ListedIcon listedPicture(files::InputFile& input, formats::FileKind kind) {
    // Stays empty for bitmaps and other pictures, which are read by the second route below.
    std::optional<formats::IcoFileType> type;
    if (kind == formats::FileKind::Icon)
        type = formats::IcoFileType::Icon;
    else if (kind == formats::FileKind::Cursor)
        type = formats::IcoFileType::Cursor;
    const QString none = QStringLiteral("-");
    if (type) {
        const QByteArray bytes = input.readAll(files::kMaxInputFileBytes, messages::iconNotValid());
        return listedIcon(none, bytes, *type);
    }
    // Read in full, so that a file the window refuses is refused here with the same message.
    const icon::OpenedPicture picture = icon::readPicture(input, kind);
    if (picture.kind == icon::OpenedPicture::Kind::Bitmap)
        return {none, {sizeText(picture.bitmap.size())}, {}, {}};
    // The picture as opened is already fitted to the icon; its own size is the file's, read
    // again from the input already open.
    input.device().seek(0);
    const QSize size = QImageReader(&input.device()).size();
    // QImageReader gives an invalid size when it cannot tell one from the file; the fitted
    // picture's size then stands in.
    return {none, {sizeText(size.isValid() ? size : picture.picture.size())}, {}, {}};
}

} // namespace

std::vector<ListedIcon> listedIconsOf(const QString& path) {
    files::InputFile input = openInput(path);
    const formats::FileKind kind = formats::kindOf(input);
    const std::optional<programs::ProgramIcons> program = programs::openProgram(input, kind);
    if (!program)
        return {listedPicture(input, kind)};
    std::vector<ListedIcon> icons;
    icons.reserve(program->count());
    for (std::size_t i = 0; i < program->count(); ++i) {
        // The entry has its name before the icon is read: if reading throws, the assignment never
        // happens and the entry keeps its name and place beside the error.
        ListedIcon each{program->name(i).display(), {}, {}, {}};
        try {
            each = listedIcon(each.name, program->icoFile(i), formats::IcoFileType::Icon);
        } catch (const EditorError& e) {
            each.error = e.message();
        }
        icons.push_back(std::move(each));
    }
    return icons;
}

bool listIcons(const QStringList& paths, QTextStream& out, QTextStream& err) {
    bool all = true;
    for (const QString& path : paths) {
        const QString prefix = paths.size() > 1 ? path + QStringLiteral(": ") : QString();
        std::vector<ListedIcon> icons;
        try {
            icons = listedIconsOf(path);
        } catch (const std::exception& e) {
            // Other standard exceptions are reported too, by their what() text, since failureOf
            // takes only an EditorError.
            const auto* editorError = dynamic_cast<const EditorError*>(&e);
            err << reportLine(path, editorError ? failureOf(*editorError, path)
                                                : QString::fromUtf8(e.what()))
                << u'\n';
            err.flush();
            all = false;
            continue;
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const ListedIcon& each = icons[i];
            if (!each.error.isEmpty()) {
                // What is already listed goes out before the error, so the two streams keep their
                // order when they share a terminal.
                out.flush();
                err << iconInFile(path, i + 1) << QStringLiteral(": ") << each.error << u'\n';
                err.flush();
                all = false;
                continue;
            }
            out << prefix << i + 1 << u' ' << each.name << u' ' << each.images.join(u' ') << u'\n';
            // Left-out images are only noted: the icon's line has been printed and `all` stays as
            // it was. A file with one icon is named by its path alone, without an icon number.
            if (!each.leftOut.isEmpty()) {
                out.flush();
                err << (icons.size() > 1 ? iconInFile(path, i + 1) : path) << QStringLiteral(": ")
                    << each.leftOut << u'\n';
                err.flush();
            }
        }
        // Emptied after each file, so an error about the next one cannot appear ahead of these
        // lines.
        out.flush();
    }
    return all;
}

} // namespace convert
