#pragma once

#include "programs/byte_source.h"
#include "programs/icon_resources.h"

#include <vector>

namespace programs {

// One node of a PE resource directory (type, name or language level), read from the resource
// section. Offsets are relative to the directory's root, as the format stores them.
class ResourceDirectory {
  public:
    struct Entry {
        ResourceName name;
        // The name lies outside the section: the entry is known only by its place.
        bool nameDamaged = false;
        bool isDirectory = false;
        std::uint32_t offset = 0; // of the subdirectory, or of the data entry
    };

    // The root lies at file offset `root`; the section's data ends at file offset `end`.
    // The first kDirectoryPrefetch bytes from the root are read at once: the directory lies
    // there and is walked in many small pieces.
    ResourceDirectory(const ByteSource& file, std::int64_t root, std::int64_t end);

    // The entries of the node at `offset`: named ones first, then numbered ones, as stored.
    // Throws the damaged-file message when the node or its entries lie outside the section:
    // a count larger than the section can hold is refused before anything is allocated for it.
    // A name that lies outside costs only its own entry (nameDamaged).
    std::vector<Entry> entries(std::uint32_t offset) const;
    // The RVA and size that the data entry at `offset` holds.
    std::pair<std::uint32_t, std::uint32_t> data(std::uint32_t offset) const;

  private:
    QByteArray read(std::int64_t offset, std::int64_t length) const;
    ResourceName nameAt(std::uint32_t offset) const;

    const ByteSource& file_;
    std::int64_t root_;
    std::int64_t end_;
    QByteArray head_;
};

// Enough for the directory of a library of a few hundred icons.
inline constexpr std::int64_t kDirectoryPrefetch = 64 * 1024;

} // namespace programs
