#pragma once

#include "colour/palette_reduce.h"
#include "convert/into_program.h"
#include "surface/color.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <variant>
#include <vector>

namespace convert {

// Exit statuses: every file converted (or listed); at least one failed; the command line was
// wrong.
inline constexpr int kAllConverted = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kUsageError = 2;

// What the command line asks for.
struct Conversion {
    QStringList inputs;
    surface::Color transColor = surface::clWhite;
    // Whether --transparent gave it: otherwise a picture may bring its own, as opening one does.
    bool transparentGiven = false;
    QString output; // -o: the one input's icon file
    QString folder; // -d: a folder for every input's icon file
    // --index: the icon of each input to convert, from 1; without it the first, or with -d every
    // icon of an input that holds several.
    std::optional<std::size_t> index;
    // --sizes: the square sizes every icon file holds; empty for the sizes each icon has.
    std::vector<int> sizes;
    // --depth: the depths every size is given (icon::kMadeDepths); empty for the 16 colours as
    // the sizes are made without it.
    std::vector<int> depths;
    // --dither: how pictures are brought down to the table's colours.
    colour::Dither dither = colour::Dither::None;
};
// --list: the icons of each input, converting nothing.
struct ListIcons {
    QStringList inputs;
};
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    QString message;
};
using Request = std::variant<Conversion, ListIcons, IntoProgram, ShowHelp, ShowVersion, UsageError>;

// The arguments after the program's name.
Request parseArguments(const QStringList& arguments);

// The help's lines fit a terminal of 80 columns.
inline constexpr int kHelpColumns = 79;
QString helpText();
QString versionText();

// Does what the arguments ask: one line per failed file on `err`, "FILE: message" with the
// editor's own message; the files after a failure are still converted. The icon of "-o -" goes
// to `iconOut`, the process's standard output unless given.
// Every file written is on the disk when this returns kAllConverted: each output goes to a
// temporary file beside it at once; at the end all of them are put on the disk together, renamed
// over their targets and their folders put on the disk. A failure in that last step is reported
// after the others.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);
int run(const QStringList& arguments, QTextStream& out, QTextStream& err, QIODevice& iconOut);

} // namespace convert
