/*
 * Reads ranges of a program file, checked against the size taken at construction. A range outside
 * it counts as damage, while a failed or short read is a stream error, and unlessDamaged relies on
 * that difference.
 */
#include "programs/byte_source.h"

namespace programs {

using surface::EditorError;
namespace messages = surface::messages;

ByteSource::ByteSource(QIODevice& device, QString path)
    : device_(device), path_(std::move(path)), size_(device.size()) {}

bool ByteSource::has(std::int64_t offset, std::int64_t length) const {
    // Subtracting avoids an overflowing sum: with size 100, offset 90 and length 20, 20 exceeds
    // the remaining 10.
    return offset >= 0 && length >= 0 && offset <= size_ && length <= size_ - offset;
}

QByteArray ByteSource::read(std::int64_t offset, std::int64_t length) const {
    if (!has(offset, length) || length > kMaxReadBytes)
        throw damaged();
    if (!device_.seek(offset))
        throw EditorError(messages::streamReadError());
    QByteArray bytes = device_.read(length);
    if (bytes.size() != length)
        throw EditorError(messages::streamReadError());
    return bytes;
}

QByteArray ByteSource::readUpTo(std::int64_t offset, std::int64_t length) const {
    // An offset exactly at the end passes and asks for zero bytes.
    if (offset < 0 || offset > size_)
        throw damaged();
    return read(offset, std::min(length, size_ - offset));
}

EditorError ByteSource::damaged() const {
    return EditorError(messages::programNotValid(path_));
}

} // namespace programs
