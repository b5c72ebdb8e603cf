#pragma once

#include <QString>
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

// The user-visible messages, each written once.
namespace messages {
inline QString cannotOpenFile(const QString& path) {
    return QStringLiteral("Cannot open file %1").arg(path);
}
inline QString cannotCreateFile(const QString& path) {
    return QStringLiteral("Cannot create file %1").arg(path);
}
inline QString failedToSetData(const QString& name) {
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}
inline QString bitmapTooLarge(qint64 limitPixels) {
    return QStringLiteral("Bitmap image is too large: the limit is %1 megapixels")
        .arg(limitPixels / (1024 * 1024));
}
// A file in which no reader finds anything to open: opening it changes nothing.
inline QString fileNotReadable(const QString& path) {
    return QStringLiteral("Cannot read file %1: no icon, cursor, bitmap or picture was found in it")
        .arg(path);
}
// A program or icon library whose headers or resources do not hold together.
inline QString programNotValid(const QString& path) {
    return QStringLiteral("Cannot read the icons of %1: the file is damaged").arg(path);
}
inline QString noIconsIn(const QString& path) {
    return QStringLiteral("The file %1 holds no icons").arg(path);
}
inline const QString iconNotValid = QStringLiteral("Icon image is not valid");
inline const QString bitmapNotValid = QStringLiteral("Bitmap image is not valid");
inline const QString streamReadError = QStringLiteral("Stream read error");
inline const QString streamWriteError = QStringLiteral("Stream write error");
} // namespace messages

} // namespace surface
