/*
 * Turns the first icon of each input into one combined icon file and puts that into a program.
 * writeIntoProgram first has familyOfInputs convert all the inputs, so a bad input ends the run
 * before the program writer is called; it then picks the group by name or index and hands both on.
 * Failures become one line on `err` and a false result.
 */
#include "convert/into_program.h"

#include "convert/conversion.h"
#include "convert/report_line.h"
#include "formats/ico_directory.h"
#include "formats/ico_writer.h"
#include "programs/program_writer.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <algorithm>

namespace convert {

namespace {

// A group takes a number where the name is one (1 to 65535), as resource compilers take it;
// a text is kept in capitals, as they keep it, so that the system finds it by any case.
programs::ResourceName resourceNameOf(const QString& name) {
    bool isNumber = false;
    const uint number = name.toUInt(&isNumber);
    // toUInt accepts a leading plus, so "+5" is ruled out here and stays a text, as do "0" and
    // "70000".
    if (isNumber && number >= 1 && number <= 0xFFFF && !name.startsWith(u'+'))
        return {std::uint16_t(number), {}};
    return {std::nullopt, name.toUpper()};
}

// An error carries the input that failed.
struct InputError {
    QString input;
    QString message;
};

} // namespace

QByteArray familyOfInputs(const IntoProgram& into) {
    Converter converter(into.sizes, !into.transparentGiven);
    std::vector<QByteArray> icons;
    for (const QString& input : into.inputs) {
        std::vector<ConvertedIcon> converted;
        try {
            // Index 0 asks for the first icon alone, so front() below is the one result.
            converted = converter.iconFilesOf(input, into.transColor, 0, into.dither);
        } catch (const surface::EditorError& e) {
            throw InputError{input, failureOf(e, input)};
        }
        if (!converted.front().error.isEmpty())
            throw InputError{input, converted.front().error};
        icons.push_back(converted.front().iconFile);
    }
    // Every image of every icon given, in that order, as one icon file.
    std::vector<formats::StoredIcoImage> images;
    for (const QByteArray& ico : icons)
        for (const formats::IcoDirectoryEntry& e : formats::readIcoDirectoryEntries(ico)) {
            formats::StoredIcoImage image;
            // The directory keeps each side in one byte, where 0 stands for 256. The fields after
            // these two are copied as they are; the offset serves only to cut out the image data.
            image.width = e.fields[0] == 0 ? 256 : e.fields[0];
            image.height = e.fields[1] == 0 ? 256 : e.fields[1];
            std::copy(e.fields.begin() + 2, e.fields.end(), image.entry.begin());
            image.data = ico.mid(e.image.offset, e.image.size);
            images.push_back(std::move(image));
        }
    return formats::composeIcoFile(images);
}

bool writeIntoProgram(const IntoProgram& into, QTextStream& err) {
    QByteArray family;
    try {
        family = familyOfInputs(into);
    } catch (const InputError& e) {
        err << reportLine(e.input, e.message) << u'\n';
        return false;
    }
    // A name wins over an index. The option counts from 1 and the choice from 0: index 3 becomes
    // 2, and with neither given the choice is 0.
    programs::GroupChoice choice;
    if (!into.name.isEmpty())
        choice.name = resourceNameOf(into.name);
    else
        choice.index = into.index.value_or(1) - 1;
    try {
        const programs::WrittenIcon written = programs::writeIconIntoProgram(
            into.program, family, choice,
            into.allowUnsigned ? programs::Signature::Remove : programs::Signature::Refuse,
            into.output);
        if (written.signatureRemoved)
            err << programs::writer_messages::signatureRemoved(into.output.isEmpty() ? into.program
                                                                                     : into.output)
                << u'\n';
    } catch (const surface::EditorError& e) {
        const QString message =
            e.reason().isEmpty() ? e.message() : e.message() + QStringLiteral(": ") + e.reason();
        err << reportLine(into.program, message) << u'\n';
        return false;
    }
    return true;
}

} // namespace convert
