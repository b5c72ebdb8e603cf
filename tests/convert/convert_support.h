#pragma once

// What the converter's tests share: the fixtures, files in and out, and a run of the command.
#include "convert/command.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace convert_test {

inline QString fixture(const char* name) {
    return QStringLiteral(ICON_FIXTURES_DIR "/") + QString::fromUtf8(name);
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline QString writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << name.toStdString();
    f.write(bytes);
    return f.fileName();
}

// One run of the command, with what it printed.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};
inline Outcome runCommand(const QStringList& arguments, QIODevice* iconOut = nullptr) {
    Outcome r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    QBuffer unused;
    unused.open(QIODevice::WriteOnly);
    r.status = convert::run(arguments, out, err, iconOut ? *iconOut : unused);
    out.flush();
    err.flush();
    EXPECT_TRUE(unused.data().isEmpty()) << "nothing on standard output unless asked for";
    return r;
}

inline QString programFixture(const char* name) {
    return QStringLiteral(PROGRAM_FIXTURES_DIR "/") + QString::fromUtf8(name);
}

} // namespace convert_test
