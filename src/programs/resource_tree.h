#pragma once

#include "programs/icon_resources.h"
#include "programs/pe_headers.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace programs {

struct ResourceEntry;

// One table of a PE resource directory, kept whole so that it can be written back: its header
// fields as read and its entries, named ones first, in the order they are written.
struct ResourceTable {
    std::uint32_t characteristics = 0;
    std::uint32_t timeDateStamp = 0;
    std::uint16_t majorVersion = 0;
    std::uint16_t minorVersion = 0;
    std::vector<ResourceEntry> entries;
};

// An entry: a table of the next level, or, at the third level (the language), a resource's
// bytes with the code page its data entry gives.
struct ResourceEntry {
    ResourceName name;
    bool isTable = false;
    ResourceTable table;
    QByteArray data;
    std::uint32_t codePage = 0;
    std::uint32_t reserved = 0;
};

// Every resource of a PE file, read from its resource directory in the section that holds it.
// Throws the damaged-file message (naming `path`) for tables, names or data entries outside the
// section, a data entry above the third level or a table at it, and a directory that claims more
// entries or bytes than its section could hold (tables shared many times over); throws
// "outside the resource section" for a resource whose bytes lie in another section, as packed
// programs have them.
ResourceTable readResourceTree(const QByteArray& file, const PeHeaders& headers,
                               const PeSection& section, const QString& path);

// The resource section that holds `tree` when it is loaded at `sectionAddress`: the tables level
// by level, the data entries, the names, then each resource's bytes on an 8-byte boundary.
QByteArray buildResourceSection(const ResourceTable& tree, std::uint32_t sectionAddress);

// Where an entry named `name` belongs among `entries`: named entries first, in the order of
// their upper-case texts, then numbered ones by number, as the system's search expects.
std::size_t insertionPlace(const std::vector<ResourceEntry>& entries, const ResourceName& name);
// The entry named `name`, or nullptr.
ResourceEntry* findEntry(std::vector<ResourceEntry>& entries, const ResourceName& name);

} // namespace programs
