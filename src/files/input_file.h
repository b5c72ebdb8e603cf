#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

namespace files {

// Whether an input that is no regular file (a named pipe, a device) is read, or refused at once
// because reading it could wait for ever: the window refuses, the converter reads as cat does.
enum class NotAFile { Refuse, Read };

// The most bytes read from a pipe or a device: as much as the largest file any reader takes.
extern const qint64 kMaxStreamBytes;

// One input, opened once and read from there on: a file named by its path, or standard input.
// A regular file stays open to be read as needed (a program piece by piece); anything else is
// read whole at once, so that it too can be looked at and then read from its start.
class InputFile {
  public:
    // Throws "Cannot open file <path>" with the system's reason (a missing file, no right, a
    // folder) or, with NotAFile::Refuse, with what the file is (a named pipe, a device); names
    // ending in .ico or .bmp get the message without a reason, as those files always had. A
    // socket is never read. A stream beyond kMaxStreamBytes throws streamTooLarge, and
    // "Stream read error" when reading it fails.
    static InputFile open(const QString& path, NotAFile notAFile = NotAFile::Refuse);
    // Standard input, read whole, named `name` in messages.
    static InputFile standardInput(const QString& name);

    InputFile(InputFile&&) noexcept;
    InputFile& operator=(InputFile&&) noexcept;
    ~InputFile();

    const QString& path() const { return path_; }
    // Open for reading and seekable; its position is wherever the last reader left it.
    QIODevice& device() { return *device_; }
    // Up to `count` first bytes; the device is left at its start.
    QByteArray head(qint64 count);
    // Everything from the start. Throws `tooLargeMessage` beyond `maxBytes` (checked while
    // reading, whatever size the file reports) and "Stream read error" when reading fails.
    QByteArray readAll(qint64 maxBytes, const QString& tooLargeMessage);
    // The device, for a reader that keeps it (a program's icons are read when asked for).
    std::unique_ptr<QIODevice> takeDevice();

  private:
    InputFile(QString path, std::unique_ptr<QIODevice> device);
    QString path_;
    std::unique_ptr<QIODevice> device_;
};

} // namespace files
