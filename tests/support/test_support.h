#pragma once

#include "surface/color.h"
#include "surface/editor_error.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace icon_test {

inline QString fixturePath(const char* name) {
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromUtf8(name);
}

// Read directly, so that the reader tests do not lean on the code under test to get their input.
inline QByteArray fixture(const char* name) {
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return f.readAll();
}

// Hex text to bytes; spaces and line breaks are only for reading.
inline QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Passes when `f` throws EditorError with exactly `message`.
template <typename F>::testing::AssertionResult throwsEditorError(F&& f, const QString& message) {
    try {
        f();
    } catch (const surface::EditorError& e) {
        if (e.message() == message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "message \"" << e.message().toStdString()
                                             << "\", expected \"" << message.toStdString() << "\"";
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "other exception: " << e.what();
    }
    return ::testing::AssertionFailure()
           << "nothing thrown, expected \"" << message.toStdString() << "\"";
}

inline std::string colorText(surface::Color c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "rgb(%d, %d, %d)", surface::redOf(c), surface::greenOf(c),
                  surface::blueOf(c));
    return buf;
}

// A test name from a case's file name: letters and digits kept, the rest made "_".
inline constexpr auto fileParamName = [](const auto& info) {
    std::string name = info.param.file;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
};

} // namespace icon_test
