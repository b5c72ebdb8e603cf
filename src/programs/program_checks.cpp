#include "programs/program_checks.h"

#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <algorithm>
#include <array>

namespace programs {

namespace {

bool isPowerOfTwo(std::uint32_t v) {
    return v != 0 && (v & (v - 1)) == 0;
}

// Sections that the common packers name: their resources are partly compressed into others.
bool isPackersSection(const QByteArray& name) {
    static const std::array<QByteArrayView, 9> kNames = {
        "UPX0", "UPX1", "UPX2", ".aspack", ".adata", "MPRESS1", "MPRESS2", ".petite", ".nsp1"};
    return std::find(kNames.begin(), kNames.end(), QByteArrayView(name)) != kNames.end();
}

} // namespace

std::optional<std::size_t> resourceSectionOf(const QByteArray& file, const PeHeaders& h,
                                             const QString& path) {
    using surface::EditorError;
    if (!isPowerOfTwo(h.fileAlignment) || !isPowerOfTwo(h.sectionAlignment) ||
        h.fileAlignment > h.sectionAlignment)
        throw EditorError(writer_messages::sectionsInconsistent(path));
    if (h.sizeOfHeaders > file.size() ||
        h.sectionTableAt + 40 * std::int64_t(h.sections.size()) > std::int64_t(h.sizeOfHeaders))
        throw EditorError(surface::messages::programNotValid(path));
    for (std::size_t i = 0; i < h.sections.size(); ++i) {
        const PeSection& s = h.sections[i];
        if (isPackersSection(s.name))
            throw EditorError(writer_messages::packedSection(path, QString::fromLatin1(s.name)));
        if (s.rawSize > 0 && std::int64_t(s.rawOffset) + s.rawSize > file.size())
            throw EditorError(surface::messages::programNotValid(path));
        if (s.rawSize > 0 && s.rawOffset < h.sizeOfHeaders)
            throw EditorError(writer_messages::sectionsInconsistent(path));
        if (i == 0)
            continue;
        // In memory and in the file, each section after the one before it.
        const PeSection& before = h.sections[i - 1];
        const std::int64_t beforeEnd =
            std::int64_t(before.virtualAddress) + std::max(before.virtualSize, before.rawSize);
        if (s.virtualAddress < beforeEnd)
            throw EditorError(writer_messages::sectionsInconsistent(path));
    }
    // Nor do any two overlap in the file.
    std::vector<std::pair<std::int64_t, std::int64_t>> raw;
    for (const PeSection& s : h.sections)
        if (s.rawSize > 0)
            raw.emplace_back(s.rawOffset, std::int64_t(s.rawOffset) + s.rawSize);
    std::sort(raw.begin(), raw.end());
    for (std::size_t i = 1; i < raw.size(); ++i)
        if (raw[i].first < raw[i - 1].second)
            throw EditorError(writer_messages::sectionsInconsistent(path));

    const PeDataDirectory resources = h.directory(kResourceDirectory);
    if (resources.address == 0)
        return std::nullopt;
    for (std::size_t i = 0; i < h.sections.size(); ++i) {
        const PeSection& s = h.sections[i];
        if (s.virtualAddress != resources.address)
            continue;
        // A section whose data lies short of what its resources need is a packer's too.
        if (s.rawSize == 0)
            throw EditorError(writer_messages::sectionsInconsistent(path));
        for (std::size_t d = 0; d < h.directories.size(); ++d)
            if (d != kResourceDirectory && d != kCertificateDirectory &&
                h.directories[d].address != 0 && h.sectionAt(h.directories[d].address) == &s)
                throw EditorError(writer_messages::sharedResourceSection(path));
        return i;
    }
    if (h.sectionAt(resources.address))
        throw EditorError(writer_messages::sharedResourceSection(path));
    throw EditorError(surface::messages::programNotValid(path));
}

} // namespace programs
