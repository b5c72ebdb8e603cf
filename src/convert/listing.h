#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace convert {

// One icon of a file as --list shows it.
struct ListedIcon {
    // Its resource name or number; "-" for a file that is itself one icon or picture.
    QString name;
    // Its images in the file's order, "32x32x4" (width, height, bits per pixel) each, with ":png"
    // after an image stored as PNG ("256x256x32:png"); for a bitmap or another picture, which
    // has one image, its width and height ("48x48").
    QStringList images;
    QString error;   // why this icon of a program cannot be read; empty when it can
    QString leftOut; // its images that cannot be read; empty when all can
};

// Every icon of the input `path` (opened by openInput: "-" is standard input), in the order the
// window offers them. Throws the editor's own
// error when the file cannot be read at all.
std::vector<ListedIcon> listedIconsOf(const QString& path);

// Prints one line per icon of each file on `out`: "INDEX NAME IMAGE...", the index from 1; with
// more than one file, each line starts with "FILE: ". A file or icon that cannot be read is
// reported on `err` ("FILE: message", "FILE: icon N: message") and the rest still listed.
// Returns whether everything was listed.
bool listIcons(const QStringList& paths, QTextStream& out, QTextStream& err);

} // namespace convert
