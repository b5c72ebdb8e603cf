#pragma once

#include "formats/ico_writer.h"
#include "surface/color.h"
#include "surface/icon_image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace test_support {

// A 16-colour icon image of `side` in one opaque colour, as the editor stores it.
inline formats::StoredIcoImage sixteen(int side, surface::Color colour) {
    QImage c(side, side, QImage::Format_RGB32), m(side, side, QImage::Format_RGB32);
    c.fill(surface::toQRgb(colour));
    m.fill(surface::toQRgb(surface::clBlack));
    return formats::storedImageOf(surface::IconImage(c, m));
}

// An icon file of these images, in this order, written as `name` in `dir`; its path.
inline QString writeIcon(const QDir& dir, const QString& name,
                         const std::vector<formats::StoredIcoImage>& images) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(images));
    return path;
}

} // namespace test_support
