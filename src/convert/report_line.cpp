/*
 * Words the converter's error lines so that a path is not named twice. A message is recognised by
 * building the same one again for the path and comparing, so the path must be spelled exactly as
 * it was when the message was made.
 */
#include "convert/report_line.h"

#include "files/input_file.h"
#include "programs/writer_messages.h"

#include <QCoreApplication>

namespace convert {

namespace messages = surface::messages;

namespace {

// The messages that begin by naming the file they are about, and those that name it at all.
bool namesFile(const QString& message, const QString& path) {
    // Compared by their beginning, because a reason may follow the path.
    if (message.startsWith(messages::cannotOpenFile(path)) ||
        message.startsWith(programs::writer_messages::cannotWriteInto(path, QString())))
        return true;
    const QString whole[] = {messages::fileNotReadable(path), messages::programNotValid(path),
                             messages::noIconsIn(path), messages::cannotCreateFile(path),
                             messages::streamTooLarge(path, files::kMaxStreamBytes)};
    for (const QString& each : whole)
        if (message == each)
            return true;
    return false;
}

} // namespace

QString reportLine(const QString& source, const QString& message) {
    if (namesFile(message, source))
        return message;
    return source + QStringLiteral(": ") + message;
}

QString failureOf(const surface::EditorError& error, const QString& input) {
    // A message that already includes the reason differs from the short form and is returned
    // unchanged.
    if (!error.reason().isEmpty() && error.message() == messages::cannotOpenFile(input))
        return messages::cannotOpenFile(input, error.reason());
    return error.message();
}

QString standardOutputName() {
    return QCoreApplication::translate("Converter", "standard output");
}

} // namespace convert
