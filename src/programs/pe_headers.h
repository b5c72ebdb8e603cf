#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace programs {

// One entry of a PE section table, with where its header lies in the file.
struct PeSection {
    QByteArray name; // up to 8 bytes, without the trailing zeros
    std::int64_t headerAt = 0;
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t characteristics = 0;
};

// An entry of the optional header's data directories: an address in memory and a size (for the
// certificate table, a file offset instead of an address).
struct PeDataDirectory {
    std::uint32_t address = 0;
    std::uint32_t size = 0;
};

inline constexpr std::size_t kExportDirectory = 0;
inline constexpr std::size_t kResourceDirectory = 2;
inline constexpr std::size_t kCertificateDirectory = 4;
inline constexpr std::size_t kRelocationDirectory = 5;
inline constexpr std::size_t kDebugDirectory = 6;

// The headers of a PE32 or PE32+ file held whole in memory, with where each field that a
// rewrite changes lies in the file.
struct PeHeaders {
    std::int64_t coffAt = 0;
    std::int64_t optionalAt = 0;
    std::int64_t sectionTableAt = 0;
    std::int64_t dataDirectoriesAt = 0;
    std::uint32_t symbolTableOffset = 0;
    std::uint32_t sectionAlignment = 0;
    std::uint32_t fileAlignment = 0;
    std::uint32_t sizeOfImage = 0;
    std::uint32_t sizeOfHeaders = 0;
    std::uint32_t checksum = 0;
    std::uint32_t sizeOfInitializedData = 0;
    std::vector<PeSection> sections;
    std::vector<PeDataDirectory> directories;

    std::int64_t checksumAt() const { return optionalAt + 64; }
    std::int64_t sizeOfImageAt() const { return optionalAt + 56; }
    std::int64_t sizeOfInitializedDataAt() const { return optionalAt + 8; }
    std::int64_t symbolTableOffsetAt() const { return coffAt + 8; }
    std::int64_t directoryAt(std::size_t index) const {
        return dataDirectoriesAt + 8 * std::int64_t(index);
    }
    PeDataDirectory directory(std::size_t index) const {
        return index < directories.size() ? directories[index] : PeDataDirectory{};
    }
    // Where the last section's data ends in the file: what follows is appended data.
    std::int64_t endOfSections() const;
    // The section whose memory holds `address`, or nullptr.
    const PeSection* sectionAt(std::uint32_t address) const;
};

// What kind of program a file is, from its first headers.
enum class ProgramKind { Pe, Ne, Other };
ProgramKind programKindOf(const QByteArray& file);

// The headers of `file`, a PE32 or PE32+ program (messages name it `path`). Throws the
// damaged-file message for headers, tables or data directories that the file does not hold.
PeHeaders readPeHeaders(const QByteArray& file, const QString& path);

// Little-endian numbers written into file bytes whose size the caller has checked.
void putU16(QByteArray& bytes, std::int64_t at, std::uint16_t value);
void putU32(QByteArray& bytes, std::int64_t at, std::uint32_t value);

} // namespace programs
