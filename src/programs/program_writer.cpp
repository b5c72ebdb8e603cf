#include "programs/program_writer.h"

#include "files/file_write.h"
#include "programs/pe_checksum.h"
#include "programs/pe_headers.h"
#include "programs/program_checks.h"
#include "programs/resource_tree.h"
#include "programs/section_layout.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <QFile>
#include <QFileInfo>

namespace programs {

using surface::EditorError;

namespace {

// Where the program's bytes end once its signature is left out: a signing tool pads the file
// to eight bytes before the certificate table, and that padding goes with it.
std::int64_t endWithoutSignature(const QByteArray& file, const PeHeaders& h, const QString& path) {
    const PeDataDirectory certificate = h.directory(kCertificateDirectory);
    const std::int64_t at = certificate.address;
    if (at < h.endOfSections() || at + std::int64_t(certificate.size) != file.size())
        throw EditorError(writer_messages::signatureNotAtEnd(path));
    std::int64_t end = at;
    while (end > h.endOfSections() && end > at - 8 && file[qsizetype(end - 1)] == '\0')
        --end;
    return end;
}

} // namespace

ProgramPieces programPiecesWithIcon(const QByteArray& program, const QString& path,
                                    const QByteArray& icoFile, const GroupChoice& choice,
                                    Signature signature) {
    switch (programKindOf(program)) {
    case ProgramKind::Pe:
        break;
    case ProgramKind::Ne:
        throw EditorError(writer_messages::sixteenBit(path));
    case ProgramKind::Other:
        throw EditorError(writer_messages::notAProgram(path));
    }
    const PeHeaders headers = readPeHeaders(program, path);
    ProgramPieces pieces;
    ProgramWithIcon& result = pieces.head;
    std::int64_t keptEnd = program.size();
    if (headers.directory(kCertificateDirectory).size != 0) {
        if (signature == Signature::Refuse)
            throw EditorError(writer_messages::isSigned(path));
        keptEnd = endWithoutSignature(program, headers, path);
        result.signatureRemoved = true;
    }
    // A program without resources is given a section of them after its last.
    const std::optional<std::size_t> index = resourceSectionOf(program, headers, path);
    ResourceTable tree;
    if (index)
        tree = readResourceTree(program, headers, headers.sections[*index], path);
    result.group = replaceIconGroup(tree, choice, icoFile, path);
    LaidOutProgram laidOut =
        index
            ? withResourceSection(
                  program, keptEnd, headers, *index,
                  buildResourceSection(tree, headers.sections[*index].virtualAddress), path)
            : withNewResourceSection(program, keptEnd, headers,
                                     buildResourceSection(tree, newSectionAddress(headers)), path);
    result.bytes = std::move(laidOut.head);
    pieces.tail = QByteArrayView(program).sliced(qsizetype(laidOut.tailFrom),
                                                 qsizetype(keptEnd - laidOut.tailFrom));
    if (result.signatureRemoved) {
        putU32(result.bytes, headers.directoryAt(kCertificateDirectory), 0);
        putU32(result.bytes, headers.directoryAt(kCertificateDirectory) + 4, 0);
    }
    if (headers.checksum != 0)
        putU32(result.bytes, headers.checksumAt(),
               peChecksum(result.bytes, pieces.tail, headers.checksumAt()));
    return pieces;
}

ProgramWithIcon programWithIcon(const QByteArray& program, const QString& path,
                                const QByteArray& icoFile, const GroupChoice& choice,
                                Signature signature) {
    ProgramPieces pieces = programPiecesWithIcon(program, path, icoFile, choice, signature);
    pieces.head.bytes.append(pieces.tail);
    return std::move(pieces.head);
}

WrittenIcon writeIconIntoProgram(const QString& path, const QByteArray& icoFile,
                                 const GroupChoice& choice, Signature signature,
                                 const QString& output) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EditorError(surface::messages::cannotOpenFile(path), file.errorString());
    if (file.size() > kMaxProgramBytes)
        throw EditorError(writer_messages::tooLarge(path));
    // Mapped rather than read: most of a large program is written out again untouched.
    QByteArray program;
    if (uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
        program =
            QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(file.size()));
    else
        program = file.readAll();
    if (program.size() != file.size())
        throw EditorError(surface::messages::streamReadError(), file.errorString());
    ProgramPieces pieces = programPiecesWithIcon(program, path, icoFile, choice, signature);
    const QString target = output.isEmpty() ? path : output;
    // A new file named by the user takes the program's mode, as the program itself keeps it.
    const bool isNew = !QFileInfo::exists(target);
    const QByteArrayView written[] = {pieces.head.bytes, pieces.tail};
    files::writeFileReplacing(target, written);
    if (isNew)
        QFile::setPermissions(target, QFileInfo(path).permissions());
    return {pieces.head.group, pieces.head.signatureRemoved};
}

} // namespace programs
