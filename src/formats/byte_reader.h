#pragma once

#include "surface/editor_error.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace formats {

// Reads little- and big-endian numbers from file data. Every read is checked against the data's
// end and throws the message the reader was made with, so a decoder cannot read past the data
// even where it forgot a check of its own.
class ByteReader {
  public:
    ByteReader(QByteArrayView data, QString error) : data_(data), error_(std::move(error)) {}

    qsizetype size() const { return data_.size(); }
    // True when `length` bytes from `offset` lie inside the data; safe for any 64-bit values.
    bool has(std::int64_t offset, std::int64_t length) const {
        return offset >= 0 && length >= 0 && offset <= data_.size() &&
               length <= data_.size() - offset;
    }

    std::uint8_t u8(std::int64_t offset) const {
        need(offset, 1);
        return std::uint8_t(data_[qsizetype(offset)]);
    }
    std::uint16_t u16le(std::int64_t offset) const {
        need(offset, 2);
        return std::uint16_t(byte(offset) | byte(offset + 1) << 8);
    }
    std::uint32_t u32le(std::int64_t offset) const {
        need(offset, 4);
        return byte(offset) | byte(offset + 1) << 8 | byte(offset + 2) << 16 |
               byte(offset + 3) << 24;
    }
    std::int32_t i32le(std::int64_t offset) const { return std::int32_t(u32le(offset)); }
    std::uint32_t u32be(std::int64_t offset) const {
        need(offset, 4);
        return byte(offset) << 24 | byte(offset + 1) << 16 | byte(offset + 2) << 8 |
               byte(offset + 3);
    }
    QByteArrayView slice(std::int64_t offset, std::int64_t length) const {
        need(offset, length);
        return data_.sliced(qsizetype(offset), qsizetype(length));
    }

  private:
    void need(std::int64_t offset, std::int64_t length) const {
        if (!has(offset, length))
            throw surface::EditorError(error_);
    }
    std::uint32_t byte(std::int64_t offset) const { return std::uint8_t(data_[qsizetype(offset)]); }

    QByteArrayView data_;
    QString error_;
};

} // namespace formats
