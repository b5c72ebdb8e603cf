#pragma once

#include "programs/program_icons.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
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

inline std::uint32_t u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
inline std::uint16_t u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}
inline void put32(QByteArray& b, qsizetype at, std::uint32_t v) {
    qToLittleEndian(v, b.data() + at);
}
inline void put16(QByteArray& b, qsizetype at, std::uint16_t v) {
    qToLittleEndian(v, b.data() + at);
}

} // namespace programs_test
