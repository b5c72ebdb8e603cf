#include "convert/into_program.h"

#include "convert/conversion.h"
#include "convert/report_line.h"
#include "programs/pe_headers.h"
#include "programs/program_writer.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <QtEndian>

namespace convert {

namespace {

constexpr qsizetype kHeaderSize = 6;
constexpr qsizetype kEntrySize = 16;

// A group takes a number where the name is one (1 to 65535), as resource compilers take it;
// a text is kept in capitals, as they keep it, so that the system finds it by any case.
programs::ResourceName resourceNameOf(const QString& name) {
    bool isNumber = false;
    const uint number = name.toUInt(&isNumber);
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
            converted = converter.iconFilesOf(input, into.transColor, 0, into.dither);
        } catch (const surface::EditorError& e) {
            throw InputError{input, failureOf(e, input)};
        }
        if (!converted.front().error.isEmpty())
            throw InputError{input, converted.front().error};
        icons.push_back(converted.front().iconFile);
    }
    // The directories' entries one after the other, then the images in the same order.
    qsizetype count = 0;
    for (const QByteArray& ico : icons)
        count += qFromLittleEndian<std::uint16_t>(ico.constData() + 4);
    QByteArray family(kHeaderSize + kEntrySize * count, '\0');
    programs::putU16(family, 2, 1);
    programs::putU16(family, 4, std::uint16_t(count));
    qsizetype entry = kHeaderSize;
    for (const QByteArray& ico : icons) {
        for (int i = 0; i < qFromLittleEndian<std::uint16_t>(ico.constData() + 4); ++i) {
            const qsizetype at = kHeaderSize + kEntrySize * i;
            const auto size = qFromLittleEndian<std::uint32_t>(ico.constData() + at + 8);
            const auto offset = qFromLittleEndian<std::uint32_t>(ico.constData() + at + 12);
            family.replace(entry, 12, ico.mid(at, 12));
            programs::putU32(family, entry + 12, std::uint32_t(family.size()));
            family += ico.mid(offset, size);
            entry += kEntrySize;
        }
    }
    return family;
}

bool writeIntoProgram(const IntoProgram& into, QTextStream& err) {
    QByteArray family;
    try {
        family = familyOfInputs(into);
    } catch (const InputError& e) {
        err << reportLine(e.input, e.message) << u'\n';
        return false;
    }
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
