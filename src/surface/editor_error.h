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
inline const QString iconNotValid = QStringLiteral("Icon image is not valid");
inline const QString bitmapNotValid = QStringLiteral("Bitmap image is not valid");
inline const QString streamReadError = QStringLiteral("Stream read error");
inline const QString streamWriteError = QStringLiteral("Stream write error");
} // namespace messages

} // namespace surface
