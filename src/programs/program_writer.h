#pragma once

#include "programs/icon_group_replacement.h"

#include <QByteArray>
#include <QString>

namespace programs {

// What to do with a program's Authenticode signature, which a new icon breaks.
enum class Signature {
    Refuse, // refuse to write a signed program
    Remove, // write it without the signature: it must be signed again
};

struct ProgramWithIcon {
    QByteArray bytes;
    ResourceName group;            // the group written
    bool signatureRemoved = false; // the program had a signature, left out
};

// The PE32 or PE32+ program `program` (messages name it `path`) with the icon of `icoFile` in
// the chosen group (replaceIconGroup): the resources rebuilt in their section
// (withResourceSection), the checksum recomputed when the program had one, the signature left
// out only when `signature` says so, every other byte kept.
// Throws sixteenBit for a 16-bit program or icon library, notAProgram for any other file, the
// damaged-file message for headers or resources that do not hold together, isSigned,
// signatureNotAtEnd, and the refusals of resourceSectionOf, readResourceTree,
// replaceIconGroup and withResourceSection.
ProgramWithIcon programWithIcon(const QByteArray& program, const QString& path,
                                const QByteArray& icoFile, const GroupChoice& choice,
                                Signature signature);

// The same, as the new program's head and the unchanged bytes of `program` that follow it: the
// head is `bytes`, the tail a view into `program`.
struct ProgramPieces {
    ProgramWithIcon head;
    QByteArrayView tail;
};
ProgramPieces programPiecesWithIcon(const QByteArray& program, const QString& path,
                                    const QByteArray& icoFile, const GroupChoice& choice,
                                    Signature signature);

// The program at `path` read whole, given the icon as programWithIcon gives it, and written
// durably to `output` (the program itself when empty) through files::writeFileReplacing: beside
// the target, synced, renamed over it, with the program's file mode. A failure leaves both files
// as they were. The program is mapped, not read, and what it keeps is written from there.
// Throws the errors of reading, of programWithIcon and of writing.
struct WrittenIcon {
    ResourceName group;            // the group written
    bool signatureRemoved = false; // the program had a signature, left out
};
WrittenIcon writeIconIntoProgram(const QString& path, const QByteArray& icoFile,
                                 const GroupChoice& choice, Signature signature,
                                 const QString& output = QString());

// The most bytes of a program that is read whole to be written: a PE file holds at most 4 GB.
inline constexpr qint64 kMaxProgramBytes = qint64(4) * 1024 * 1024 * 1024;

} // namespace programs
