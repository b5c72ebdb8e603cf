/*
 * Reads the command line into one request and carries it out, with text going to two streams and
 * icon bytes to files or a device. parseArguments checks single options as it meets them and their
 * combinations once the line is read. The inner run answers help, version and usage errors itself,
 * hands listings and writes into a program on, and feeds a conversion's results into a batch of
 * files committed at the end. The outer run supplies standard output and afterwards checks that
 * the text reached it, so the exit status covers that too.
 */
#include "convert/command.h"

#include "convert/conversion.h"
#include "convert/in_order.h"
#include "convert/listing.h"
#include "convert/report_line.h"
#include "files/file_write.h"
#include "icon/family_depths.h"
#include "icon/family_sizes.h"
#include "surface/editor_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace convert {

namespace {

const QString kProgram = QStringLiteral("iconedit-convert");

// Why nothing can be written into `folder`, in the system's words; empty when it can be.
QString whyNoFolder(const QString& folder) {
    // Asked from the most basic question to the narrowest, so that the reason given is the real
    // one: not there, not a folder, no permission. errno is read straight after the call that set
    // it. stat follows links, so a link to a folder counts as a folder.
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return surface::messages::systemReason(errno);
    if (!S_ISDIR(st.st_mode))
        return surface::messages::systemReason(ENOTDIR);
    // Making a file in a folder takes both write and search permission. This is a check ahead of
    // time; a write that fails later is still reported for its own file.
    if (::access(native.constData(), W_OK | X_OK) != 0)
        return surface::messages::systemReason(errno);
    return {};
}

UsageError usage(const QString& message) {
    return {kProgram + QStringLiteral(": ") + message};
}

// "16,24,32,48,256": each size once, from 1 to 256; nothing for anything else.
std::vector<int> sizesIn(const QString& list) {
    // An empty result is the sign of a bad list, which works because a good list has at least one
    // size. Empty parts are kept by split and fail in toInt, so "16,,32" and "" give nothing, as
    // does "16,32,16" for its repeat. The sizes stay in the order given.
    std::vector<int> sizes;
    for (const QString& part : list.split(u',')) {
        bool ok = false;
        const int side = part.toInt(&ok);
        // toInt would accept "+16", so the sign is refused separately.
        if (!ok || side < 1 || side > icon::kLargestFamilySide || part.startsWith(u'+') ||
            std::find(sizes.begin(), sizes.end(), side) != sizes.end())
            return {};
        sizes.push_back(side);
    }
    return sizes;
}

} // namespace

// Goes over the arguments twice: first for help and version, then for the rest. The first error
// found ends the parsing, so one message is given however many mistakes the line has.
Request parseArguments(const QStringList& arguments) {
    // Asking for help or the version is answered whatever else the line holds.
    for (const QString& arg : arguments) {
        // What follows "--" is a file name, so "-- --help" names an input. Before it, --help
        // counts even where it stands as an option's value, as in "-o --help".
        if (arg == QStringLiteral("--"))
            break;
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h"))
            return ShowHelp{};
        if (arg == QStringLiteral("--version"))
            return ShowVersion{};
    }

    Conversion c;
    // These remember that an option was given, apart from its value. An empty value can then be
    // told from a missing option: -o "" is answered with "needs a file name" and not with "give
    // either -o or -d".
    bool hasOutput = false;
    bool hasFolder = false;
    bool hasTransparent = false;
    bool hasDither = false;
    bool list = false;
    bool optionsEnded = false;
    std::optional<QString> into;
    std::optional<QString> groupName;
    bool allowUnsigned = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Inputs and options may come in any order. A lone "-" is an input, and after "--" so is a
        // name such as "-x.ico".
        if (optionsEnded || arg == QStringLiteral("-") || !arg.startsWith(u'-')) {
            c.inputs << arg;
            continue;
        }
        if (arg == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (arg == QStringLiteral("--list")) {
            list = true;
            continue;
        }
        if (arg == QStringLiteral("--unsigned")) {
            allowUnsigned = true;
            continue;
        }
        // The options that take a value: "--transparent red" or "--transparent=red".
        QString name = arg;
        std::optional<QString> value;
        // Split at the first "=", so "--into=a=b.exe" has the value "a=b.exe". Short options are
        // not split: "-o=x.ico" stays whole and is refused below as unknown. "--into=" gives a
        // value that is present but empty, so the next argument is not taken in its place.
        if (const qsizetype eq = arg.indexOf(u'=');
            arg.startsWith(QStringLiteral("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
        }
        // Checked before a value is fetched, so that an unknown option at the end of the line is
        // called unknown rather than short of a value. A new option with a value must be added
        // both here and to the chain below, whose last branch takes whatever is left as -d.
        if (name != QStringLiteral("--transparent") && name != QStringLiteral("-o") &&
            name != QStringLiteral("-d") && name != QStringLiteral("--index") &&
            name != QStringLiteral("--sizes") && name != QStringLiteral("--dither") &&
            name != QStringLiteral("--depth") && name != QStringLiteral("--into") &&
            name != QStringLiteral("--name"))
            return usage(QCoreApplication::translate("Converter", "unknown option %1").arg(arg));
        if (!value) {
            if (i + 1 >= arguments.size())
                return usage(
                    QCoreApplication::translate("Converter", "%1 needs a value").arg(name));
            // The next argument is taken whatever it looks like, which is what lets "-o -" work;
            // it also means that "--name --list" gives the name "--list". Moving i past it keeps
            // it from being read again as an input or an option.
            value = arguments[++i];
        }
        if (name == QStringLiteral("--transparent")) {
            const std::optional<surface::Color> color = colorNamed(*value);
            if (!color)
                return usage(
                    QCoreApplication::translate("Converter", "unknown colour %1 (one of: %2)")
                        .arg(*value, colorNames()));
            // Kept twice for two uses: hasTransparent for the check against --list,
            // transparentGiven to travel with the request, where its absence lets the conversion
            // choose a transparent colour itself. The option may be repeated, and the last colour
            // counts; --dither behaves the same way.
            hasTransparent = true;
            c.transparentGiven = true;
            c.transColor = *color;
        } else if (name == QStringLiteral("--index")) {
            if (c.index)
                return usage(QCoreApplication::translate("Converter", "--index given twice"));
            bool ok = false;
            const qulonglong number = value->toULongLong(&ok);
            // Zero is refused because run subtracts 1 from the number, which would wrap round to a
            // huge index.
            if (!ok || number < 1 || value->startsWith(u'+'))
                return usage(QCoreApplication::translate("Converter",
                                                         "--index needs a number from 1 up, not %1")
                                 .arg(*value));
            c.index = std::size_t(number);
        } else if (name == QStringLiteral("--dither")) {
            const std::optional<colour::Dither> dither = ditherNamed(*value);
            if (!dither)
                return usage(
                    QCoreApplication::translate(
                        "Converter", "unknown dithering %1 (one of: none ordered diffusion)")
                        .arg(*value));
            hasDither = true;
            c.dither = *dither;
        } else if (name == QStringLiteral("--sizes")) {
            // A list that was accepted is not empty, so the sizes themselves show whether the
            // option was given before, and no flag is needed. --depth below relies on the same
            // rule.
            if (!c.sizes.empty())
                return usage(QCoreApplication::translate("Converter", "--sizes given twice"));
            c.sizes = sizesIn(*value);
            if (c.sizes.empty())
                return usage(QCoreApplication::translate(
                                 "Converter",
                                 "--sizes needs sizes from 1 to 256 separated by commas, not %1")
                                 .arg(*value));
        } else if (name == QStringLiteral("--depth")) {
            if (!c.depths.empty())
                return usage(QCoreApplication::translate("Converter", "--depth given twice"));
            c.depths = icon::depthsIn(*value);
            if (c.depths.empty())
                return usage(QCoreApplication::translate(
                                 "Converter",
                                 "--depth needs depths of 4, 8 or 32 separated by commas, not %1")
                                 .arg(*value));
        } else if (name == QStringLiteral("--into")) {
            if (into)
                return usage(QCoreApplication::translate("Converter", "--into given twice"));
            // Stopped here because a present value, even an empty one, would select the request
            // for writing into a program further down.
            if (value->isEmpty())
                return usage(QCoreApplication::translate("Converter", "--into needs a program"));
            into = *value;
        } else if (name == QStringLiteral("--name")) {
            if (groupName)
                return usage(QCoreApplication::translate("Converter", "--name given twice"));
            // A request without a name carries an empty string, so an empty name could not be told
            // from none.
            if (value->isEmpty())
                return usage(QCoreApplication::translate("Converter", "--name needs a name"));
            groupName = *value;
        } else if (name == QStringLiteral("-o")) {
            if (hasOutput)
                return usage(QCoreApplication::translate("Converter", "-o given twice"));
            hasOutput = true;
            c.output = *value;
        } else {
            if (hasFolder)
                return usage(QCoreApplication::translate("Converter", "-d given twice"));
            hasFolder = true;
            c.folder = *value;
        }
    }
    if (c.inputs.isEmpty())
        return usage(QCoreApplication::translate("Converter", "no input file"));
    // The combinations are checked from here on, once the whole line is known, so the order of the
    // options does not matter: "--name X --into P" is as good as the other way round.
    if (!into && (groupName || allowUnsigned))
        return usage(
            QCoreApplication::translate("Converter", "--name and --unsigned go with --into"));
    if (into) {
        // The icons of every input make one icon, put into the program.
        if (list || hasFolder)
            return usage(QCoreApplication::translate("Converter", "--into takes no --list or -d"));
        // Both options say which icon of the program is meant, and they could disagree.
        if (c.index && groupName)
            return usage(
                QCoreApplication::translate("Converter", "give --index or --name, not both"));
        // An empty output in the request stands for no -o at all, so an empty name has to be
        // refused before the request is made.
        if (hasOutput && (c.output.isEmpty() || c.output == QStringLiteral("-")))
            return usage(QCoreApplication::translate(
                "Converter", "-o with --into needs the name of the new program"));
        // The values are given by position, so their order must follow the members of IntoProgram.
        // groupName becomes an empty string when it was not given.
        return IntoProgram{
            c.inputs,      *into,        c.output,           c.index, groupName.value_or(QString()),
            allowUnsigned, c.transColor, c.transparentGiven, c.sizes, c.dither};
    }
    if (list) {
        // A listing writes no icon, so what only shapes icons has no place in it.
        if (hasOutput || hasFolder || c.index || hasTransparent || hasDither || !c.sizes.empty() ||
            !c.depths.empty())
            return usage(QCoreApplication::translate(
                "Converter",
                "--list takes no -o, -d, --index, --transparent, --dither, --sizes or --depth"));
        return ListIcons{c.inputs};
    }
    // Equal when both were given and when neither was; one message answers the two cases.
    if (hasOutput == hasFolder)
        return usage(
            QCoreApplication::translate("Converter", "give either -o OUTPUT.ico or -d FOLDER"));
    if (hasOutput && c.inputs.size() > 1)
        return usage(QCoreApplication::translate("Converter",
                                                 "-o takes one input; use -d FOLDER for several"));
    if (hasOutput && c.output.isEmpty())
        return usage(QCoreApplication::translate("Converter", "-o needs a file name"));
    // run tells the two kinds of output apart by whether the folder is empty, so an empty one must
    // not get through: it would be taken for -o with no file name.
    if (hasFolder && c.folder.isEmpty())
        return usage(QCoreApplication::translate("Converter", "-d needs a folder"));
    return c;
}

namespace {

// The colour names under the options' texts, in lines that fit a terminal of 80 columns.
QString colorList() {
    // The indent is the column where the options' descriptions start, so the names line up with
    // the text around them in the help.
    const QString indent(25, u' ');
    QString text;
    QString line = indent;
    for (const QString& name : colorNames().split(u' ')) {
        // The 1 is the space before the name. The first test keeps a name that is too long by
        // itself from leaving an empty line above it: such a name gets its own line and runs over.
        if (line.size() > indent.size() && line.size() + 1 + name.size() > kHelpColumns) {
            text += line + u'\n';
            line = indent;
        }
        if (line.size() > indent.size())
            line += u' ';
        line += name;
    }
    // The last line goes without a line break, because the help text has one after its %1.
    return text + line;
}

} // namespace

QString helpText() {
    // In pieces, so that each option's lines are translated once and keep their translation
    // when another option is added. The options piece takes the colour names.
    static const char* const kPieces[] = {
        QT_TRANSLATE_NOOP("Converter",
                          "Usage: iconedit-convert [--transparent COLOR] INPUT... [--index N]\n"
                          "                        [--dither HOW] [--sizes LIST] [--depth LIST]\n"
                          "                        -o OUTPUT.ico | -d FOLDER\n"
                          "       iconedit-convert --list INPUT...\n"
                          "\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "Turns icons, cursors, bitmaps, pictures and the icons of programs and icon\n"
            "libraries into the 32 x 32, 16-colour icon files that Icon Editor saves: each\n"
            "input is opened as the editor opens it and saved as it saves.\n"
            "\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "An icon of several sizes keeps them all, each image as it was read; a picture\n"
            "or a bitmap gives one 32 x 32 image. An INPUT of - is standard input.\n"
            "\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "  -o OUTPUT.ico          write the one INPUT's icon to OUTPUT.ico; - writes it\n"
            "                         to standard output\n"
            "  -d FOLDER              write each INPUT's icon to FOLDER, named after the\n"
            "                         input with the extension .ico; an input of several\n"
            "                         icons gives one file each, NAME-1.ico, NAME-2.ico, ...\n"
            "  --index N              convert the N-th icon (from 1) of each INPUT; without\n"
            "                         it the first, or with -d every icon\n"
            "  --list                 print the icons of each INPUT, one line each:\n"
            "                         INDEX NAME IMAGE..., converting nothing\n"
            "  --transparent COLOR    cells of this colour become transparent (default\n"
            "                         white); one of:\n"
            "%1\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "  --dither HOW           how a picture's colours become the 16 colours:\n"
            "                         none: each pixel the nearest colour (the default);\n"
            "                         ordered: a fine regular pattern of two colours;\n"
            "                         diffusion: each pixel's error passed on to its\n"
            "                         neighbours, the finest shading; icons and bitmaps\n"
            "                         keep their colours whatever HOW\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "  --sizes LIST           give each icon file exactly these sizes, such as\n"
            "                         16,24,32,48,256: a missing size up to 48 is made\n"
            "                         from the nearest drawn one, a larger one is the\n"
            "                         32 x 32 (or 48 x 48) enlarged by whole pixels, and\n"
            "                         256 is stored as PNG\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "  --depth LIST           give each size at each of these depths, such as 4,32:\n"
            "                         4 is the 16 colours as above; 32 is full colour with\n"
            "                         alpha, made from the picture itself (averaged in\n"
            "                         linear light, or enlarged by whole pixels), a 256\n"
            "                         stored as PNG; 8 is 256 colours of the image's own,\n"
            "                         exact where it has no more, else reduced to the\n"
            "                         nearest-looking; images the icon has at a depth are\n"
            "                         kept; without it, 4\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "  --help                 show this help\n"
            "  --version              show the version\n"
            "\n"
            "Names ending in .ico or .bmp (any letter case) are read as icons and bitmaps;\n"
            "any other is read by what it holds: a program or icon library (.exe, .dll,\n"
            ".icl, ...), an icon, a cursor, a bitmap or a picture. A program's icons come in\n"
            "the order of its resources. A file that nothing reads, or that fails, is\n"
            "reported on stderr and the others are still converted. With -d, an input whose\n"
            "icon name an earlier input of the run already took is reported and not written.\n"
            "\n"
            "--list prints, for each icon, its index, its resource name or number (- for a\n"
            "file that is itself one icon or picture) and its images as WIDTHxHEIGHTxBITS\n"
            "(WIDTHxHEIGHT for a bitmap or picture), separated by spaces; with several\n"
            "inputs each line starts with \"INPUT: \".\n"
            "\n"
            "Each icon file is written to a temporary file beside it and renamed over the\n"
            "old one only once complete, so a failure never leaves a damaged file. When the\n"
            "command exits with 0, every icon file it wrote is on the disk and survives a\n"
            "power cut. An output that exists and is not a file (a device or a named pipe)\n"
            "is written in place, never replaced. Exit status: 0 when every file converted\n"
            "(or was listed), 1 when any failed, 2 for a wrong command line.\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "An image stored as PNG is listed with :png after it (256x256x32:png); images\n"
            "of an icon that cannot be read are named on stderr and left out.\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "Without --transparent, a picture with see-through pixels whose other pixels\n"
            "need white is given the colour they need least as its transparent colour,\n"
            "as the editor does when it opens one.\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "-d does not make FOLDER: one that is not there, or cannot be written into, is\n"
            "reported once and nothing is converted.\n"),
        QT_TRANSLATE_NOOP(
            "Converter",
            "\n"
            "Into a Windows program or library:\n"
            "       iconedit-convert ICON... --into PROGRAM [--index N | --name NAME]\n"
            "                        [-o NEW_PROGRAM] [--unsigned]\n"
            "\n"
            "  --into PROGRAM         put the images of every ICON's first icon, converted\n"
            "                         as above, into PROGRAM (.exe, .dll) as one icon: its\n"
            "                         N-th icon (--index, from 1; the first without it)\n"
            "  --name NAME            the icon named or numbered NAME instead, added when\n"
            "                         PROGRAM has none of that name\n"
            "  --unsigned             write a signed PROGRAM without its signature, which\n"
            "                         the new icon would break; it must be signed again\n"
            "\n"
            "PROGRAM is replaced as icon files are, keeping its file mode, or left as it\n"
            "is when -o names the new program. Every other resource, and the data after\n"
            "the program's sections, is kept; a program whose layout does not allow that\n"
            "(packed, or data after its sections that would have to move) is refused with\n"
            "the reason, and so are signed programs without --unsigned and 16-bit ones.\n"),
    };
    QString help;
    for (const char* piece : kPieces) {
        // The pieces above are only marked for translation; they are looked up here, at the time
        // of the call, so the language in force then is used. The context must be the same
        // "Converter" as in the marks.
        const QString text = QCoreApplication::translate("Converter", piece);
        // Only a piece with a place for the names is given them: arg on a text without a marker
        // prints a warning.
        help += text.contains(QStringLiteral("%1")) ? text.arg(colorList()) : text;
    }
    return help;
}

QString versionText() {
    // The version is joined to the literals around it at compile time, so ICONEDIT_VERSION must
    // itself be a string literal.
    return kProgram + QStringLiteral(" " ICONEDIT_VERSION "\n");
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // By its descriptor and unbuffered: each write reaches the system at once, and its failure
    // ("No space left on device") is seen where it happens, not lost in a buffer at exit.
    QFile standardOutput;
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    int status = run(arguments, out, err, standardOutput);
    // The help, the version and the list go through `out`: written out and checked like any
    // output, so that a full disk is no success.
    out.flush();
    // Checked from the outside in: first what the text stream saw, then what stdio still held,
    // then any earlier error on stdout. Without the fflush, text could still sit in stdio's buffer
    // and fail after the status was decided.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // Copied at once, since the calls that build the message may change errno. Where the
        // system left no reason, a general input/output error is named instead.
        const int error = errno;
        err << reportLine(standardOutputName(),
                          surface::messages::streamWriteError() + QStringLiteral(": ") +
                              surface::messages::systemReason(error ? error : EIO))
            << u'\n';
        err.flush();
        // The larger status stays: a failed write turns 0 into 1 but does not hide the 2 of a
        // wrong command line.
        status = std::max(status, int(kSomeFailed));
    }
    return status;
}

// The part without any tie to the process's own standard output: icon bytes for "-o -" go to
// iconOut, whatever device that is. The caller has to flush and check out, as the help, the
// version and the listing are only put into it here.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err, QIODevice& iconOut) {
    const Request request = parseArguments(arguments);
    if (std::holds_alternative<ShowHelp>(request)) {
        out << helpText();
        return kAllConverted;
    }
    if (std::holds_alternative<ShowVersion>(request)) {
        out << versionText();
        return kAllConverted;
    }
    if (const auto* wrong = std::get_if<UsageError>(&request)) {
        err << wrong->message << u'\n'
            << QCoreApplication::translate("Converter", "Try 'iconedit-convert --help'.") << u'\n';
        return kUsageError;
    }
    if (const auto* listing = std::get_if<ListIcons>(&request))
        return listIcons(listing->inputs, out, err) ? kAllConverted : kSomeFailed;
    if (const auto* into = std::get_if<IntoProgram>(&request)) {
        const bool written = writeIntoProgram(*into, err);
        err.flush();
        return written ? kAllConverted : kSomeFailed;
    }
    // parseArguments returns no other kind of request than those handled above and this one, so
    // the get cannot throw.
    const auto& c = std::get<Conversion>(request);
    int status = kAllConverted;
    // Marks the run as failed and lets it go on, so one bad input does not stop the others. The
    // flush shows each message when it happens and not at the end of a long list.
    auto report = [&](const QString& input, const QString& message) {
        err << reportLine(input, message) << u'\n';
        err.flush();
        status = kSomeFailed;
    };
    // Writing that fails part way is the output's failure: named by the output, with the
    // system's reason ("No space left on device"). Other failures name the output themselves,
    // and the reason after it.
    auto reportWrite = [&](const QString& source, const QString& output, const QString& message,
                           const QString& reason) {
        if (reason.isEmpty())
            report(source, message);
        else if (message != surface::messages::streamWriteError())
            report(source, message + QStringLiteral(": ") + reason);
        else
            report(output, message + QStringLiteral(": ") + reason);
    };
    // A folder that is not there, or cannot be written into, is said once rather than once for
    // every input; nothing is converted.
    if (!c.folder.isEmpty()) {
        if (const QString why = whyNoFolder(c.folder); !why.isEmpty()) {
            err << QCoreApplication::translate("Converter", "Cannot write into folder %1: %2")
                       .arg(c.folder, why)
                << u'\n';
            err.flush();
            return kSomeFailed;
        }
    }
    // Every icon file goes to a temporary file beside its target at once; they reach the disk
    // and their names together at the end, so a long list pays for the disk once.
    files::FileBatch batch;
    // With -d, inputs of the same base name ("a.bmp", "a.ico", "x/a.bmp") name the same icon;
    // the later one is reported rather than replacing the icon written for the earlier.
    QHash<QString, QString> writtenFrom;
    QHash<QString, QString> inputOf; // output -> the input whose icon it is, for late failures
    // Without --index, -o takes an input's first icon and -d every one.
    const std::optional<std::size_t> index =
        c.index ? *c.index - 1
                : (c.folder.isEmpty() ? std::optional<std::size_t>(0) : std::nullopt);
    // The index passed on counts from 0 while --index counts from 1, so "--index 3" arrives as 2.
    // No index stands for every icon, which is the case with -d alone.
    convertInOrder(
        c.inputs, c.transColor, index, c.dither,
        [&](qsizetype i, Converted&& converted) {
            const QString& input = c.inputs[i];
            // This error is the whole input's and ends it. The error of a single icon, further
            // down, skips that icon and leaves its neighbours to be written.
            if (!converted.error.isEmpty()) {
                report(input, converted.error);
                return;
            }
            const bool several = converted.icons.size() > 1;
            for (const ConvertedIcon& each : converted.icons) {
                // An icon among several is named by its place in the file, in messages as in names.
                const QString source = several ? iconInFile(input, each.number) : input;
                // Told, not failed: the icon is written with every image that could be read.
                if (!each.leftOut.isEmpty()) {
                    err << source << QStringLiteral(": ") << each.leftOut << u'\n';
                    err.flush();
                }
                // Standard output takes the bytes directly: there is no name to clash over and
                // nothing to rename, so the batch and the maps are passed by.
                if (c.output == QStringLiteral("-")) {
                    // A write that fails returns -1 and one cut short returns a smaller count;
                    // comparing with the full size catches both.
                    if (!each.error.isEmpty())
                        report(source, each.error);
                    else if (iconOut.write(each.iconFile) != each.iconFile.size())
                        report(standardOutputName(), surface::messages::streamWriteError() +
                                                         QStringLiteral(": ") +
                                                         iconOut.errorString());
                    continue;
                }
                const QString output =
                    c.folder.isEmpty()
                        ? c.output
                        : outputPathIn(c.folder, input,
                                       several ? std::optional<std::size_t>(each.number)
                                               : std::nullopt);
                // Made absolute so that a relative and a full path to the same file compare as
                // equal. Links are not resolved, so two names for one file through a link count as
                // two.
                const QString outputKey = QFileInfo(output).absoluteFilePath();
                const QString inputKey = QFileInfo(input).absoluteFilePath();
                const auto earlier = writtenFrom.constFind(outputKey);
                // The same input given twice is no clash: its key is equal, and its icon is simply
                // added again. Two different inputs are one: after "a.bmp" has given a.ico,
                // "x/a.bmp" is reported and skipped. The test comes before the icon's own error,
                // so a clash is what gets reported when both apply.
                if (earlier != writtenFrom.cend() && *earlier != inputKey) {
                    err << QCoreApplication::translate("Converter",
                                                       "%1: not converted: %2 holds the icon of %3")
                               .arg(source, output, *earlier)
                        << u'\n';
                    err.flush();
                    status = kSomeFailed;
                    continue;
                }
                if (!each.error.isEmpty()) {
                    report(source, each.error);
                    continue;
                }
                try {
                    // The name is claimed only after add has succeeded. An input that failed
                    // leaves it free: if "a.bmp" cannot be converted, a later "a.png" may still
                    // give a.ico.
                    batch.add(output, each.iconFile);
                    writtenFrom.insert(outputKey, inputKey);
                    // Keyed by the path exactly as the batch got it, not by the absolute one,
                    // because the failures at the end are looked up by their path.
                    inputOf.insert(output, source);
                } catch (const surface::EditorError& error) {
                    reportWrite(source, output, error.message(), error.reason());
                }
            }
        },
        c.sizes, !c.transparentGiven, c.depths);
    // The batch can still fail here, long after its inputs were dealt with, so the status is not
    // final until this loop is done. inputOf gives back the input's name, which the message needs
    // when the output itself is not at fault.
    for (const files::FileBatch::Failure& failure : batch.commit())
        reportWrite(inputOf.value(failure.path), failure.path, failure.message, failure.reason);
    return status;
}

} // namespace convert
