/*
 * Builds the sentences a user reads when an icon cannot be put into a program, plus one for a
 * write that succeeded but dropped the signature. A refusal translates its own reason, fills in
 * its number or section name, and passes the result through one shared frame that adds the path.
 * Nothing is stored or thrown here: the caller gets a finished string. Texts are looked up at each
 * call, so a catalogue must be installed beforehand for them to appear in the user's language.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace programs::writer_messages {

// Why an icon cannot be written into a program: each names the program and the reason.
inline QString cannotWriteInto(const QString& path, const QString& reason) {
    // Both values go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a path such as "a%2.exe" would have its own "%2" replaced by the reason.
    return QCoreApplication::translate("Messages", "Cannot write the icon into %1: %2")
        .arg(path, reason);
}
inline QString resourcesOutsideSection(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate(
                  "Messages", "its resources lie outside its resource section, as in a packed "
                              "program"));
}
inline QString sectionsInconsistent(const QString& path) {
    return cannotWriteInto(path, QCoreApplication::translate(
                                     "Messages", "its sections do not lie where its headers say, "
                                                 "as in a packed program"));
}
// Replacing the resources rewrites the section's whole content, so anything else stored there
// would be lost.
inline QString sharedResourceSection(const QString& path) {
    return cannotWriteInto(path, QCoreApplication::translate(
                                     "Messages", "its resources share their section with other "
                                                 "data"));
}
inline QString packedSection(const QString& path, const QString& section) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages", "it is packed (section %1)").arg(section));
}
inline QString isSigned(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages",
                                          "it is signed, and a new icon would break the "
                                          "signature; it can be written without its signature "
                                          "and must then be signed again"));
}
// The layout functions keep the old file only up to one offset, keptEnd, so a signature can be
// left out only as the file's tail.
inline QString signatureNotAtEnd(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages",
                                          "its signature does not lie at the end of the file"));
}
inline QString appendedDataWouldMove(const QString& path, qint64 bytes) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages",
                                          "the icon needs more room, and the %1 bytes of data "
                                          "after its last section would have to move, which "
                                          "would break the offsets that point into them")
                  .arg(bytes));
}
// Only a section holding nothing but base relocations can move; code and data elsewhere may refer
// to the others by address.
inline QString sectionCannotMove(const QString& path, const QString& section) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages",
                                          "the icon needs more room, and its section %1 after "
                                          "the resources cannot be moved")
                  .arg(section));
}
// Also covers headers that lack a resource data directory, not just a full section table.
inline QString noResourceSection(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages", "it has no resource section, and its headers "
                                                      "have no room for one"));
}
inline QString sixteenBit(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages", "icons cannot yet be written into 16-bit "
                                                      "programs and icon libraries"));
}
inline QString notAProgram(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages", "it is no Windows program or library"));
}
inline QString noImageNumbers(const QString& path) {
    return cannotWriteInto(path, QCoreApplication::translate(
                                     "Messages", "it has no free numbers left for the images"));
}
inline QString noIconNumbered(const QString& path, std::size_t number) {
    // The number is shown as passed, with nothing added: 3 reads "it has no icon 3".
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages", "it has no icon %1").arg(number));
}
// PE headers store file offsets and sizes in 32 bits, hence the limit.
inline QString tooLarge(const QString& path) {
    return cannotWriteInto(
        path, QCoreApplication::translate("Messages", "the program would grow beyond 4 gigabytes"));
}
// After a program was written without its signature.
inline QString signatureRemoved(const QString& path) {
    // Bypasses cannotWriteInto, since the write succeeded and its "Cannot write" opening would be
    // false.
    return QCoreApplication::translate(
               "Messages", "%1 was written without its signature: it must be signed again")
        .arg(path);
}

} // namespace programs::writer_messages
