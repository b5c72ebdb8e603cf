#pragma once

#include "programs/program_icons.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace programs_test {

inline QString fixturePath(const QString& name) {
    return QStringLiteral(FIXTURES_DIR "/") + name;
}
inline QString iconFixturePath(const QString& name) {
    return QStringLiteral(ICON_FIXTURES_DIR "/") + name;
}

// Read directly, so that the tests do not lean on the code under test to get their input.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << path.toStdString();
    return f.readAll();
}

// The icons of a program held in memory; messages name it "test.exe".
inline programs::ProgramIcons iconsOf(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return programs::ProgramIcons(std::move(buffer), QStringLiteral("test.exe"));
}

// Little-endian numbers in file bytes, byte by byte and checked by QByteArray::at.
inline std::uint32_t u32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(b.at(at + i));
    return v;
}
inline std::uint16_t u16(const QByteArray& b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b.at(at)) | std::uint8_t(b.at(at + 1)) << 8);
}
inline void put32(QByteArray& b, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i) & 0xFF);
}
inline void put16(QByteArray& b, qsizetype at, std::uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

} // namespace programs_test
