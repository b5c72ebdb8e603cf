/*
 * Reads an icon or cursor file into a family: its usable members, a grid of kIconSide decoded from
 * one of them, and the images left out with their reasons. readIcoFamily first probes every entry,
 * then decodes candidates for the grid until one succeeds. One bad image therefore costs only
 * itself, and reading fails for bad images only when no member remains.
 */
#include "icon/icon_family.h"

#include "formats/ico_dib.h"
#include "formats/ico_png.h"
#include "formats/ico_reader.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

#include <algorithm>

namespace icon {

using surface::EditorError;
using surface::IconImage;
namespace messages = surface::messages;

namespace {

// Sample at each target pixel's centre.
QImage scaledNearest(const QImage& source, int side) {
    QImage out(side, side, source.format());
    for (int y = 0; y < side; ++y) {
        const int sy = pixelUnderCentre(y, source.height(), side);
        for (int x = 0; x < side; ++x) {
            const int sx = pixelUnderCentre(x, source.width(), side);
            out.setPixel(x, y, source.pixel(sx, sy));
        }
    }
    return out;
}

// Colour and mask go through the same scaling, so they stay aligned.
IconImage asGrid(const IconImage& image) {
    if (image.width() == surface::kIconSide && image.height() == surface::kIconSide)
        return image;
    return IconImage(scaledNearest(image.color(), surface::kIconSide),
                     scaledNearest(image.mask(), surface::kIconSide));
}

// A directory entry has one byte for each side, too small for 256, which is stored as 0.
int directorySide(std::uint8_t stored) {
    return stored == 0 ? 256 : stored;
}

// The member an entry describes, from its image's own header; throws the decoder's message.
IconMember memberOf(const formats::IcoDirectoryEntry& entry, QByteArrayView image,
                    formats::IcoFileType type) {
    const bool png = formats::isPngImage(image);
    const formats::IcoImageInfo info =
        png ? formats::probeIcoPng(image) : formats::probeIcoDib(image);
    IconMember m;
    m.width = info.width;
    m.height = info.height;
    m.depth = info.depth;
    m.png = png;
    // Skips the width and height bytes; the member has its size from the image's own header.
    std::copy(entry.fields.begin() + 2, entry.fields.end(), m.entry.begin());
    // The words are little-endian: at depth 32 the last four bytes become 1, 0, 32, 0. The two
    // bytes before them are kept from the file.
    if (type == formats::IcoFileType::Cursor) // an icon file has planes and bit count where it has
                                              // its hot spot
        m.entry = {entry.fields[2], entry.fields[3], 1, 0, std::uint8_t(m.depth), 0};
    // A deep copy, so the member does not depend on the file's bytes staying alive.
    m.data = QByteArray(image.data(), image.size());
    return m;
}

} // namespace

bool IconFamily::isGridAlone() const {
    // A family without members, as familyOfGrid makes it, counts too; a single member counts only
    // if the grid was read from it.
    return members.empty() || (members.size() == 1 && gridMember == 0u);
}

QString IconFamily::leftOutMessage() const {
    if (leftOut.empty())
        return {};
    QStringList names;
    for (const LeftOutImage& image : leftOut)
        names << messages::imageOfIcon(image.number, image.width, image.height);
    return messages::imagesLeftOut(names);
}

IconImage decodeMember(const IconMember& member) {
    // A member that was not read from a file has its picture in `made`, so there is nothing to
    // decode.
    if (!member.isRead())
        return member.made;
    return member.png ? formats::decodeIcoPng(member.data) : formats::decodeIcoDib(member.data);
}

IconFamily familyOfGrid(const IconImage& grid) {
    IconFamily family;
    family.grid = grid;
    return family;
}

IconFamily readIcoFamily(const QByteArray& bytes, formats::IcoFileType type) {
    const std::vector<formats::IcoDirectoryEntry> entries =
        formats::readIcoDirectoryEntries(bytes, type);
    IconFamily family;
    // `infos`, `numbers` and family.members run in parallel and must grow and shrink together.
    // Their indexes are not directory indexes: if the second of three entries is left out, member
    // 1 has number 3.
    std::vector<formats::IcoImageInfo> infos;
    std::vector<int> numbers; // each member's place in the directory, from 1
    // Takes a directory index from 0. The size comes from the directory, as the image's own header
    // may be unreadable.
    auto leaveOut = [&](std::size_t index, const QString& reason) {
        const formats::IcoDirectoryEntry& e = entries[index];
        family.leftOut.push_back(
            {int(index) + 1, directorySide(e.fields[0]), directorySide(e.fields[1]), reason});
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const formats::IcoDirectoryEntry& e = entries[i];
        if (!e.inside) {
            leaveOut(i, messages::iconNotValid());
            continue;
        }
        try {
            // Whatever can throw an EditorError here runs before the first push, so a refused
            // image leaves the three lists equally long.
            IconMember m =
                memberOf(e, QByteArrayView(bytes).sliced(e.image.offset, e.image.size), type);
            infos.push_back({m.width, m.height, m.depth});
            numbers.push_back(int(i) + 1);
            family.members.push_back(std::move(m));
        } catch (const EditorError& error) {
            leaveOut(i, error.message());
        }
    }
    // The grid's image is decoded in full; one whose data fails is left out like the others.
    while (!family.members.empty()) {
        // Chosen afresh after each failure, from the members still left; each failure removes one,
        // so the loop ends.
        const std::size_t chosen = formats::chooseIcoImage(infos);
        try {
            family.grid = asGrid(decodeMember(family.members[chosen]));
            // A grid made from another size takes no member's place: that member stays.
            if (family.members[chosen].isSquareOf(surface::kIconSide))
                family.gridMember = chosen;
            // No member is erased after gridMember is set, so its index stays right.
            break;
        } catch (const EditorError& error) {
            // Must come before the erasures, which would shift another member's number into this
            // place. Numbers count from 1, leaveOut from 0.
            leaveOut(std::size_t(numbers[chosen] - 1), error.message());
            family.members.erase(family.members.begin() + std::ptrdiff_t(chosen));
            infos.erase(infos.begin() + std::ptrdiff_t(chosen));
            numbers.erase(numbers.begin() + std::ptrdiff_t(chosen));
        }
    }
    // Decoding failures were added after all probing failures: if image 3 fails its probe and
    // image 1 its decoding, the list holds 3, 1 until sorted.
    std::sort(family.leftOut.begin(), family.leftOut.end(),
              [](const LeftOutImage& a, const LeftOutImage& b) { return a.number < b.number; });
    // The list is sorted by now, so the message is that of the earliest image in the directory.
    if (family.members.empty())
        throw EditorError(family.leftOut.front().reason);
    return family;
}

// Does the work of a whole family read, copying each usable member's data, and then keeps the grid
// alone.
surface::IconImage decodeIco(const QByteArray& bytes, formats::IcoFileType type) {
    return readIcoFamily(bytes, type).grid;
}

} // namespace icon
