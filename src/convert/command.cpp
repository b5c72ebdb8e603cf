#include "convert/command.h"

#include "convert/conversion.h"
#include "convert/in_order.h"
#include "icon/file_write.h"
#include "surface/editor_error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace convert {

namespace {

const QString kProgram = QStringLiteral("iconedit-convert");

UsageError usage(const QString& message) {
    return {kProgram + QStringLiteral(": ") + message};
}

} // namespace

Request parseArguments(const QStringList& arguments) {
    // Asking for help or the version is answered whatever else the line holds.
    for (const QString& arg : arguments) {
        if (arg == QStringLiteral("--"))
            break;
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h"))
            return ShowHelp{};
        if (arg == QStringLiteral("--version"))
            return ShowVersion{};
    }

    Conversion c;
    bool hasOutput = false;
    bool hasFolder = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (optionsEnded || arg == QStringLiteral("-") || !arg.startsWith(u'-')) {
            c.inputs << arg;
            continue;
        }
        if (arg == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        // The options that take a value: "--transparent red" or "--transparent=red".
        QString name = arg;
        std::optional<QString> value;
        if (const qsizetype eq = arg.indexOf(u'=');
            arg.startsWith(QStringLiteral("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
        }
        if (name != QStringLiteral("--transparent") && name != QStringLiteral("-o") &&
            name != QStringLiteral("-d"))
            return usage(QStringLiteral("unknown option %1").arg(arg));
        if (!value) {
            if (i + 1 >= arguments.size())
                return usage(QStringLiteral("%1 needs a value").arg(name));
            value = arguments[++i];
        }
        if (name == QStringLiteral("--transparent")) {
            const std::optional<surface::Color> color = colorNamed(*value);
            if (!color)
                return usage(
                    QStringLiteral("unknown colour %1 (one of: %2)").arg(*value, colorNames()));
            c.transColor = *color;
        } else if (name == QStringLiteral("-o")) {
            if (hasOutput)
                return usage(QStringLiteral("-o given twice"));
            hasOutput = true;
            c.output = *value;
        } else {
            if (hasFolder)
                return usage(QStringLiteral("-d given twice"));
            hasFolder = true;
            c.folder = *value;
        }
    }
    if (c.inputs.isEmpty())
        return usage(QStringLiteral("no input file"));
    if (hasOutput == hasFolder)
        return usage(QStringLiteral("give either -o OUTPUT.ico or -d FOLDER"));
    if (hasOutput && c.inputs.size() > 1)
        return usage(QStringLiteral("-o takes one input; use -d FOLDER for several"));
    if (hasOutput && c.output.isEmpty())
        return usage(QStringLiteral("-o needs a file name"));
    if (hasFolder && c.folder.isEmpty())
        return usage(QStringLiteral("-d needs a folder"));
    return c;
}

QString helpText() {
    return QStringLiteral(
               "Usage: iconedit-convert [--transparent COLOR] INPUT... -o OUTPUT.ico | -d FOLDER\n"
               "\n"
               "Turns .ico and .bmp files into the 32 x 32, 16-colour icon files that Icon Editor\n"
               "saves: each input is opened as the editor opens it and saved as it saves.\n"
               "\n"
               "  -o OUTPUT.ico          write the one INPUT's icon to OUTPUT.ico; - writes it to\n"
               "                         standard output\n"
               "  -d FOLDER              write each INPUT's icon to FOLDER, named after the\n"
               "                         input with the extension .ico\n"
               "  --transparent COLOR    cells of this colour become transparent (default white);\n"
               "                         one of: %1\n"
               "  --help                 show this help\n"
               "  --version              show the version\n"
               "\n"
               "Only names ending in .ico or .bmp (any letter case) are read; any other input is\n"
               "not read and gives a fully transparent icon, as in the editor. A file that fails\n"
               "is reported on stderr and the others are still converted. With -d, an input\n"
               "whose icon name an earlier input of the run already took is reported and not\n"
               "written.\n"
               "\n"
               "Each icon file is written to a temporary file beside it and renamed over the\n"
               "old one only once complete, so a failure never leaves a damaged file. When the\n"
               "command exits with 0, every icon file it wrote is on the disk and survives a\n"
               "power cut. An output that exists and is not a file (a device or a named pipe)\n"
               "is written in place, never replaced. Exit status: 0 when every file converted,\n"
               "1 when any failed, 2 for a wrong command line.\n")
        .arg(colorNames());
}

QString versionText() {
    return kProgram + QStringLiteral(" " ICONEDIT_VERSION "\n");
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QFile standardOutput;
    standardOutput.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return run(arguments, out, err, standardOutput);
}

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
        err << wrong->message << QStringLiteral("\nTry 'iconedit-convert --help'.\n");
        return kUsageError;
    }
    const auto& c = std::get<Conversion>(request);
    int status = kAllConverted;
    auto report = [&](const QString& input, const QString& message) {
        err << input << QStringLiteral(": ") << message << u'\n';
        err.flush();
        status = kSomeFailed;
    };
    // Every icon file goes to a temporary file beside its target at once; they reach the disk
    // and their names together at the end, so a long list pays for the disk once.
    icon::FileBatch batch;
    // With -d, inputs of the same base name ("a.bmp", "a.ico", "x/a.bmp") name the same icon;
    // the later one is reported rather than replacing the icon written for the earlier.
    QHash<QString, QString> writtenFrom;
    QHash<QString, QString> inputOf; // output -> the input whose icon it is, for late failures
    convertInOrder(c.inputs, c.transColor, [&](qsizetype i, Converted&& converted) {
        const QString& input = c.inputs[i];
        if (c.output == QStringLiteral("-")) {
            if (!converted.error.isEmpty())
                report(input, converted.error);
            else if (iconOut.write(converted.iconFile) != converted.iconFile.size())
                report(input, surface::messages::streamWriteError);
            return;
        }
        const QString output = c.folder.isEmpty() ? c.output : outputPathIn(c.folder, input);
        const QString outputKey = QFileInfo(output).absoluteFilePath();
        const QString inputKey = QFileInfo(input).absoluteFilePath();
        const auto earlier = writtenFrom.constFind(outputKey);
        if (earlier != writtenFrom.cend() && *earlier != inputKey) {
            err << input << QStringLiteral(": not converted: ") << output
                << QStringLiteral(" holds the icon of ") << *earlier << u'\n';
            err.flush();
            status = kSomeFailed;
            return;
        }
        if (!converted.error.isEmpty()) {
            report(input, converted.error);
            return;
        }
        try {
            batch.add(output, converted.iconFile);
            writtenFrom.insert(outputKey, inputKey);
            inputOf.insert(output, input);
        } catch (const surface::EditorError& error) {
            report(input, error.message());
        }
    });
    for (const icon::FileBatch::Failure& failure : batch.commit())
        report(inputOf.value(failure.path), failure.message);
    return status;
}

} // namespace convert
