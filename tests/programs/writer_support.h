#pragma once

// Icons and readings shared by the writer's tests.
#include "programs/program_writer.h"
#include "programs/resource_tree.h"
#include "programs_support.h"

#include <QBuffer>
#include <QImage>
#include <set>

namespace programs_test {

// An .ico file of `images`, each given as the 8 bytes of its directory entry that describe it
// (width, height, colours, reserved, planes, depth) and its bytes.
inline QByteArray icoOf(const std::vector<std::pair<QByteArray, QByteArray>>& images) {
    QByteArray ico(6 + 16 * qsizetype(images.size()), '\0');
    put16(ico, 2, 1);
    put16(ico, 4, std::uint16_t(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const qsizetype at = 6 + 16 * qsizetype(i);
        ico.replace(at, 8, images[i].first);
        put32(ico, at + 8, std::uint32_t(images[i].second.size()));
        put32(ico, at + 12, std::uint32_t(ico.size()));
        ico += images[i].second;
    }
    return ico;
}

// The images of an .ico file as icoOf takes them.
inline std::vector<std::pair<QByteArray, QByteArray>> imagesOfIco(const QByteArray& ico) {
    std::vector<std::pair<QByteArray, QByteArray>> images;
    for (int i = 0; i < u16(ico, 4); ++i) {
        const qsizetype at = 6 + 16 * i;
        images.emplace_back(ico.mid(at, 8), ico.mid(u32(ico, at + 12), u32(ico, at + 8)));
    }
    return images;
}

// A 256 x 256 PNG of noise that does not compress: far more than any fixture's resources.
inline QByteArray noisePng() {
    QImage image(256, 256, QImage::Format_ARGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An icon too large for any fixture's resource section: a 32 x 32 image of the fixtures
// and the noise at 256 x 256.
inline QByteArray largeIco() {
    auto images = imagesOfIco(readAll(iconFixturePath("ico_32bit_alpha.ico")));
    QByteArray entry(8, '\0');
    put16(entry, 4, 1);
    put16(entry, 6, 32);
    images.emplace_back(entry, noisePng());
    return icoOf(images);
}

inline programs::ResourceTable treeOf(const QByteArray& program) {
    const programs::PeHeaders h = programs::readPeHeaders(program, "test.exe");
    for (const programs::PeSection& s : h.sections)
        if (s.virtualAddress == h.directory(programs::kResourceDirectory).address)
            return programs::readResourceTree(program, h, s, "test.exe");
    ADD_FAILURE() << "no resource section";
    return {};
}

// The numbers of the program's icon images.
inline std::set<std::uint16_t> imageNumbers(const QByteArray& program) {
    std::set<std::uint16_t> numbers;
    for (const programs::ResourceEntry& type : treeOf(program).entries)
        if (type.name.number == programs::kIconResourceType)
            for (const programs::ResourceEntry& e : type.table.entries)
                numbers.insert(*e.name.number);
    return numbers;
}

// Every group's .ico file, by name.
inline std::map<QString, QByteArray> groupsOf(const QByteArray& program) {
    std::map<QString, QByteArray> groups;
    const programs::ProgramIcons icons = iconsOf(program);
    for (std::size_t i = 0; i < icons.count(); ++i)
        groups[icons.name(i).display()] = icons.icoFile(i);
    return groups;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    f.write(bytes);
}

} // namespace programs_test
