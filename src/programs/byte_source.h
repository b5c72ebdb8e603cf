#pragma once

#include "surface/editor_error.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>

namespace programs {

// A program file read piece by piece: only the headers, tables and resources that the icons need
// are read, so a program of hundreds of megabytes is never read whole.
class ByteSource {
  public:
    // `device` is open for reading and seekable; `path` names the file in messages.
    ByteSource(QIODevice& device, QString path);

    std::int64_t size() const { return size_; }
    const QString& path() const { return path_; }
    // True when `length` bytes from `offset` lie inside the file; safe for any 64-bit values.
    bool has(std::int64_t offset, std::int64_t length) const;

    // `length` bytes from `offset`. Throws the damaged-file message when they do not lie inside
    // the file or exceed kMaxReadBytes, and "Stream read error" when reading fails.
    QByteArray read(std::int64_t offset, std::int64_t length) const;
    // Up to `length` bytes from `offset`, fewer where the file ends first.
    QByteArray readUpTo(std::int64_t offset, std::int64_t length) const;

    // The error for a file whose structure does not hold together.
    surface::EditorError damaged() const;

    // What `read()` gives, or nothing when it finds the bytes it reads damaged: a damaged branch
    // of a program's resources costs only the icons beneath it. A read that fails still throws.
    template <typename Read>
    auto unlessDamaged(Read&& read) const -> std::optional<decltype(read())> {
        try {
            return read();
        } catch (const surface::EditorError& e) {
            if (e.message() != damaged().message())
                throw;
            return std::nullopt;
        }
    }

  private:
    QIODevice& device_;
    QString path_;
    std::int64_t size_ = 0;
};

// No icon resource comes near this: a larger piece can only come from a damaged file.
inline constexpr std::int64_t kMaxReadBytes = 16 * 1024 * 1024;

} // namespace programs
