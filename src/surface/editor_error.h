#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <system_error>

namespace surface {

// The one error the editor raises: its message is what the user reads. Where the message is
// fixed and the system knows more (a full disk behind "Stream write error"), the system's reason
// travels beside it for those who report it, like the converter.
class EditorError : public std::runtime_error {
  public:
    explicit EditorError(const QString& message, const QString& reason = QString())
        : std::runtime_error(message.toStdString()), message_(message), reason_(reason) {}
    const QString& message() const { return message_; }
    const QString& reason() const { return reason_; }

  private:
    QString message_;
    QString reason_;
};

// The user-visible messages, each written once, in the user's language when a catalogue of it
// is installed.
namespace messages {
inline QString cannotOpenFile(const QString& path) {
    return QCoreApplication::translate("Messages", "Cannot open file %1").arg(path);
}
// Why a call of the system failed, in its own words ("No such file or directory").
inline QString systemReason(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}
// A file that cannot be opened, and why: a reason from the system, or what the file is.
inline QString cannotOpenFile(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Messages", "Cannot open file %1: %2").arg(path, reason);
}
// What the window refuses to read, since it might wait on it for ever.
inline QString isNamedPipe() {
    return QCoreApplication::translate("Messages", "it is a named pipe");
}
inline QString isDevice() {
    return QCoreApplication::translate("Messages", "it is a device");
}
inline QString isSocket() {
    return QCoreApplication::translate("Messages", "it is a socket");
}
// A pipe or device that holds more than any reader takes, or never ends.
inline QString streamTooLarge(const QString& path, qint64 limitBytes) {
    return QCoreApplication::translate("Messages",
                                       "Cannot read file %1: it holds more than %2 megabytes")
        .arg(path)
        .arg(limitBytes / (1024 * 1024));
}
inline QString cannotCreateFile(const QString& path) {
    return QCoreApplication::translate("Messages", "Cannot create file %1").arg(path);
}
inline QString failedToSetData(const QString& name) {
    return QCoreApplication::translate("Messages", "Failed to set data for '%1'").arg(name);
}
inline QString bitmapTooLarge(qint64 limitPixels) {
    return QCoreApplication::translate("Messages",
                                       "Bitmap image is too large: the limit is %1 megapixels")
        .arg(limitPixels / (1024 * 1024));
}
inline QString pictureTooLarge(qint64 limitPixels) {
    return QCoreApplication::translate("Messages",
                                       "Picture is too large: the limit is %1 megapixels")
        .arg(limitPixels / (1024 * 1024));
}
// A file in which no reader finds anything to open: opening it changes nothing.
inline QString fileNotReadable(const QString& path) {
    return QCoreApplication::translate(
               "Messages",
               "Cannot read file %1: no icon, cursor, bitmap or picture was found in it")
        .arg(path);
}
// A program or icon library whose headers or resources do not hold together.
inline QString programNotValid(const QString& path) {
    return QCoreApplication::translate("Messages",
                                       "Cannot read the icons of %1: the file is damaged")
        .arg(path);
}
inline QString noIconsIn(const QString& path) {
    return QCoreApplication::translate("Messages", "The file %1 holds no icons").arg(path);
}
inline QString iconNotValid() {
    return QCoreApplication::translate("Messages", "Icon image is not valid");
}
inline QString bitmapNotValid() {
    return QCoreApplication::translate("Messages", "Bitmap image is not valid");
}
inline QString streamReadError() {
    return QCoreApplication::translate("Messages", "Stream read error");
}
inline QString streamWriteError() {
    return QCoreApplication::translate("Messages", "Stream write error");
}
// An image of an icon file by its place in the file and its size: "image 3 (48 × 48)".
inline QString imageOfIcon(int number, int width, int height) {
    return QCoreApplication::translate("Messages", "image %1 (%2 × %3)")
        .arg(number)
        .arg(width)
        .arg(height);
}
// The images of an icon file that could not be read, each named by imageOfIcon.
inline QString imagesLeftOut(const QStringList& images) {
    return QCoreApplication::translate(
               "Messages", "Some images of the icon cannot be read and are left out: %1")
        .arg(images.join(QStringLiteral(", ")));
}
} // namespace messages

} // namespace surface
