#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace surface {

// The one error the editor raises: its message is what the user reads.
class EditorError : public std::runtime_error {
  public:
    explicit EditorError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// The user-visible messages, each written once, in the user's language when a catalogue of it
// is installed.
namespace messages {
inline QString cannotOpenFile(const QString& path) {
    return QCoreApplication::translate("Messages", "Cannot open file %1").arg(path);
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
