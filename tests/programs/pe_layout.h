#pragma once

#include "programs_support.h"

#include <vector>

namespace programs_test {

// Where the parts of a PE fixture lie, read with the layout written out here.
struct PeLayout {
    qsizetype pe = 0, coff = 0, optional = 0, sections = 0, resources = 0;
    qsizetype typeEntry = 0;  // the root's entry of the icon groups
    qsizetype groups = 0;     // their directory
    qsizetype groupData = 0;  // the first group's bytes
    qsizetype groupEntry = 0; // the first group's data entry

    explicit PeLayout(const QByteArray& b) : bytes(b) {
        pe = u32(b, 0x3C);
        coff = pe + 4;
        optional = pe + 24;
        sections = optional + u16(b, coff + 16);
        const qsizetype dirs = u16(b, optional) == 0x10B ? 96 : 112;
        resources = offsetOf(u32(b, optional + dirs + 16));
        typeEntry = rootEntryOf(14);
        groups = resources + (u32(b, typeEntry + 4) & 0x7FFFFFFF);
        groupEntry = dataEntry(14, 0);
        groupData = offsetOf(u32(b, groupEntry));
    }

    // The file offset of the bytes at `address` in memory.
    qsizetype offsetOf(std::uint32_t address) const {
        for (int i = 0; i < u16(bytes, coff + 2); ++i) {
            const qsizetype s = sections + 40 * i;
            if (address >= u32(bytes, s + 12) && address < u32(bytes, s + 12) + u32(bytes, s + 16))
                return u32(bytes, s + 20) + (address - u32(bytes, s + 12));
        }
        ADD_FAILURE() << "address outside the sections";
        return 0;
    }
    // The header of the section that holds the resources.
    qsizetype resourceSection() const {
        for (int i = 0; i < u16(bytes, coff + 2); ++i) {
            const qsizetype s = sections + 40 * i;
            if (u32(bytes, s + 20) <= resources &&
                resources < u32(bytes, s + 20) + u32(bytes, s + 16))
                return s;
        }
        ADD_FAILURE() << "no section holds the resources";
        return 0;
    }
    // The root's entry of a type.
    qsizetype rootEntryOf(std::uint32_t type) const {
        const int count = u16(bytes, resources + 12) + u16(bytes, resources + 14);
        for (int i = 0; i < count; ++i)
            if (u32(bytes, resources + 16 + 8 * i) == type)
                return resources + 16 + 8 * i;
        ADD_FAILURE() << "no resources of type " << type;
        return 0;
    }
    // The entry of the `index`-th name of a type, its languages' node, the data entry of its
    // first language, and where that data lies in the file.
    qsizetype nameEntry(std::uint32_t type, int index) const {
        return resources + (u32(bytes, rootEntryOf(type) + 4) & 0x7FFFFFFF) + 16 + 8 * index;
    }
    qsizetype languages(std::uint32_t type, int index) const {
        return resources + (u32(bytes, nameEntry(type, index) + 4) & 0x7FFFFFFF);
    }
    qsizetype dataEntry(std::uint32_t type, int index) const {
        return resources + u32(bytes, languages(type, index) + 16 + 4);
    }
    qsizetype data(std::uint32_t type, int index) const {
        return offsetOf(u32(bytes, dataEntry(type, index)));
    }
    // The index among the images of the image numbered `number`.
    int imageIndex(std::uint16_t number) const {
        const qsizetype node = resources + (u32(bytes, rootEntryOf(3) + 4) & 0x7FFFFFFF);
        for (int i = 0; i < u16(bytes, node + 12) + u16(bytes, node + 14); ++i)
            if (u32(bytes, node + 16 + 8 * i) == number)
                return i;
        ADD_FAILURE() << "no image " << number;
        return 0;
    }

    QByteArray bytes;
};

// Grows the resource section, the file's last, by `block`; returns its offset from the
// directory's root.
inline std::uint32_t appendToResources(QByteArray& b, const QByteArray& block) {
    const PeLayout l(b);
    const qsizetype section = l.resourceSection();
    EXPECT_EQ(u32(b, section + 20) + u32(b, section + 16), b.size())
        << "the resources are the file's last section";
    const auto at = std::uint32_t(b.size() - l.resources);
    b += block;
    put32(b, section + 16, u32(b, section + 16) + std::uint32_t(block.size()));
    return at;
}

// A directory node of `entries` (name or number, target), all numbered.
inline QByteArray
directoryNode(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& entries) {
    QByteArray node(16 + 8 * qsizetype(entries.size()), '\0');
    put16(node, 14, std::uint16_t(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        put32(node, 16 + 8 * qsizetype(i), entries[i].first);
        put32(node, 16 + 8 * qsizetype(i) + 4, entries[i].second);
    }
    return node;
}

} // namespace programs_test
